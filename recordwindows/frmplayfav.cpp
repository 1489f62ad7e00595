/*
 * Lets the player pick a game, see its stored favourite numbers, and deal one of them again
 * through the StartGame hook. Form_Load reads the favourites and fills the games with signals
 * blocked, then loads the numbers for the selected game itself; later selection changes do it
 * through currentIndexChanged. UpdateLVFav keeps Play enabled only while the chosen game has
 * numbers, and cmdPlay_Click hides the window before the hook runs and accepts after it returns.
 */
#include "recordwindows/frmplayfav.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeView>

#include "core/cdata.h"
#include "core/wiredhook.h"
#include "platform/dialogframe.h"
#include "platform/twips.h"
#include "records/cscore.h"
#include "records/favlists.h"
#include "recordwindows/favlistviews.h"

namespace recordwindows {

using namespace records;  // the store these windows show

frmPlayFav::frmPlayFav(core::GameStartHooks hooks, QWidget* owner)
    : QDialog(owner), hooks_(std::move(hooks)) {
  setWindowTitle(QStringLiteral("Play from Favorites"));
  platform::FrameDialog(*this, owner, platform::TwipsSize(4800, 5400),
                        core::oData->Icon());

  cmGames_ = new QComboBox(this);
  cmGames_->setEditable(false);
  cmGames_->setMaxVisibleItems(20);
  cmGames_->setGeometry(platform::Twips(120, 150, 4560, 330));
  favNumbers_ = new FavNumbersModel(this);
  lvFav_ = NewFavNumbersList(this, favNumbers_);
  lvFav_->setGeometry(platform::Twips(120, 600, 4560, 4080));

  cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel_->setGeometry(platform::Twips(2040, 4860, 1260, 375));
  cmdCancel_->setAutoDefault(false);
  cmdPlay_ = new QPushButton(QStringLiteral("Play"), this);
  cmdPlay_->setGeometry(platform::Twips(3420, 4860, 1260, 375));
  cmdPlay_->setEnabled(false);
  cmdPlay_->setAutoDefault(false);

  connect(cmGames_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1, when nothing is selected, loads no numbers.
    if (index >= 0) UpdateLVFav(cmGames_->itemText(index));
  });
  connect(cmdPlay_, &QPushButton::clicked, this, [this] { cmdPlay_Click(); });
  // Cancel answers Esc.
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPlayFav::Form_Load() {
  oScore->OpenFav();
  FillGames();
  if (cmGames_->currentIndex() >= 0) UpdateLVFav(cmGames_->currentText());
  ShowFavProblems();
}

void frmPlayFav::FillGames() {
  const QSignalBlocker quiet(cmGames_);
  cmGames_->clear();
  const QStringList names = core::oData->GameNames();
  cmGames_->addItems(names);
  // A last game that names no game selects nothing: Play waits for a choice.
  cmGames_->setCurrentIndex(names.indexOf(core::oData->LastGName()));
}

void frmPlayFav::UpdateLVFav(const QString& gName) {
  cmdPlay_->setEnabled(false);
  const int rows = favNumbers_->SetGame(gName);
  // No numbers: Play stays off and nothing is made current.
  if (rows == 0) return;
  const QModelIndex last = favNumbers_->index(rows - 1);
  // The last stored number becomes current and is scrolled into view; with 3 numbers that is row
  // 2.
  lvFav_->setCurrentIndex(last);
  lvFav_->scrollTo(last);
  cmdPlay_->setEnabled(true);
}

void frmPlayFav::cmdPlay_Click() {
  const QModelIndex chosen = lvFav_->currentIndex();
  // A number must be current and selected, and a game chosen; otherwise Play does nothing.
  if (!chosen.isValid() || !lvFav_->selectionModel()->isSelected(chosen) ||
      cmGames_->currentIndex() < 0)
    return;
  const QString name = cmGames_->currentText();
  // The number as the list shows it: digits read as text deal as the number did.
  const core::GameNumber number(chosen.data().toString());
  // Hidden first, so the game starts with this window out of sight; accept then ends exec in
  // ShowPlayFav.
  hide();
  core::Wired(hooks_.StartGame, "GameStartHooks::StartGame")(name, number);
  accept();
}

void ShowPlayFav(core::GameStartHooks hooks, QWidget* owner) {
  frmPlayFav window(std::move(hooks), owner);
  window.Form_Load();
  window.exec();
}

}  // namespace recordwindows
