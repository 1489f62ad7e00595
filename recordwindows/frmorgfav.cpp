/*
 * Shows every game in a list and, beside it, the stored favourite numbers of whichever game is
 * current there, with a button that clears all favourites. Form_Load reads the favourites, fills
 * the games with signals blocked and then shows the chosen game's numbers itself; after that, each
 * change of current game refills the numbers model through currentItemChanged. A 500 ms timer
 * keeps Clear Favorites enabled only while FavTop() is above zero, so the button stays off until
 * the timer's first tick.
 */
#include "recordwindows/frmorgfav.h"

#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "core/cdata.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "records/cscore.h"
#include "records/favlists.h"
#include "recordwindows/favlistviews.h"

namespace recordwindows {

using namespace records;  // the store these windows show

frmOrgFav::frmOrgFav(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Organize Favorites"));
  platform::FrameDialog(*this, owner, platform::TwipsSize(7200, 5400),
                        core::oData->Icon());

  lvGames_ = NewFavList(this, QStringLiteral("Game"));
  lvGames_->setGeometry(platform::Twips(120, 120, 3840, 4560));
  favNumbers_ = new FavNumbersModel(this);
  lvFav_ = NewFavNumbersList(this, favNumbers_);
  lvFav_->setGeometry(platform::Twips(4080, 120, 3000, 4560));

  cmdClear_ = new QPushButton(QStringLiteral("Clear Favorites"), this);
  cmdClear_->setGeometry(platform::Twips(4080, 4860, 1560, 375));
  // Off until the timer's first tick, 500 ms after Form_Load starts it.
  cmdClear_->setEnabled(false);
  cmdClear_->setAutoDefault(false);
  cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
  cmdClose_->setGeometry(platform::Twips(5760, 4860, 1320, 375));
  cmdClose_->setDefault(true);

  timer1_ = new QTimer(this);
  timer1_->setInterval(500);

  connect(lvGames_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) UpdateLVFav(item->text(0));
  });
  connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  // Close answers Esc as well as Enter.
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
  connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmOrgFav::Form_Load() {
  oScore->OpenFav();
  FillGames();
  const QTreeWidgetItem* item = lvGames_->currentItem();
  UpdateLVFav(item ? item->text(0) : QString());
  ShowFavProblems();
  timer1_->start();
}

void frmOrgFav::FillGames() {
  // With signals blocked, clearing and refilling never reach UpdateLVFav; Form_Load calls it
  // itself once the list is complete.
  const QSignalBlocker quiet(lvGames_);
  lvGames_->clear();
  const QIcon picture = platform::ListPicture(platform::ListPic::kFamily);
  const QString current = core::oData->CurGName();
  QList<QTreeWidgetItem*> items;
  QTreeWidgetItem* chosen = nullptr;
  // Games are numbered from 1 to TotalGames() inclusive.
  for (int i = 1; i <= core::oData->TotalGames(); ++i) {
    auto* item = new QTreeWidgetItem(QStringList{core::oData->GetGame(i)});
    item->setIcon(0, picture);
    // Only the first item whose text equals the current game name is chosen; an empty current name
    // matches none.
    if (!chosen && !current.isEmpty() && item->text(0) == current) chosen = item;
    items << item;
  }
  lvGames_->addTopLevelItems(items);
  // An empty list leaves nothing current, and Form_Load then shows the numbers of an empty game
  // name.
  if (items.isEmpty()) return;
  if (!chosen) chosen = items.first();
  lvGames_->setCurrentItem(chosen);
  lvGames_->scrollToItem(chosen);
}

void frmOrgFav::UpdateLVFav(const QString& gName) {
  // The numbers can only be viewed here: nothing to choose.
  favNumbers_->SetGame(gName);
}

void frmOrgFav::cmdClear_Click() {
  const core::StoreResult cleared = oScore->ClearFav();
  // The favourites are read again whether or not the clear succeeded, before either branch updates
  // the view.
  oScore->OpenFav();
  if (!cleared) {
    platform::ShowMessage(core::oData->ProdName(), cleared.Message,
                          platform::MessageIcon::Critical);
    // On failure the current game's numbers are shown again from the reread favourites instead of
    // being emptied.
    const QTreeWidgetItem* item = lvGames_->currentItem();
    UpdateLVFav(item ? item->text(0) : QString());
    return;
  }
  favNumbers_->Clear();
}

void frmOrgFav::Timer1_Timer() { cmdClear_->setEnabled(oScore->FavTop() > 0); }

void ShowOrgFav(QWidget* owner) {
  frmOrgFav window(owner);
  window.Form_Load();
  window.exec();
}

}  // namespace recordwindows
