/*
 * Builds the "Select a Game Number" dialog and starts the deal it names. ShowChoose constructs it,
 * calls Form_Load, runs it modally and returns started_. The constructor only lays out controls
 * from twip geometry, so Form_Load must run before the dialog is shown. Form_Load fills the
 * proposed number, the range label and both lists from oData. On Select, the typed number is
 * checked against the current range and the chosen player is taken. The game is then started
 * through the StartGame hook. Cancel, Escape and the close box all end through done(Rejected),
 * which leaves started_ false.
 */
#include "table/frmchoose.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/cdata.h"
#include "core/gamenameorder.h"
#include "core/gamenumberreader.h"
#include "core/listedplayers.h"
#include "core/playeritems.h"
#include "core/wiredhook.h"
#include "platform/messagebox.h"
#include "platform/dialogframe.h"
#include "platform/twips.h"

namespace table {

using platform::Twips;

frmChoose::frmChoose(GameStartHooks hooks, QWidget* owner)
    : QDialog(owner), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("frmChoose"));
  setWindowTitle(QStringLiteral("Select a Game Number"));
  platform::FrameDialog(*this, owner, platform::TwipsSize(3405, 3180), QIcon());

  frame1_ = new QGroupBox(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setGeometry(Twips(120, 0, 3135, 3015));

  cmGames_ = new QComboBox(frame1_);
  cmGames_->setObjectName(QStringLiteral("cmGames"));
  cmGames_->setGeometry(Twips(480, 360, 2055, 315));
  cmGames_->setEditable(false);
  cmGames_->setMaxVisibleItems(20);

  cmPlayer_ = new QComboBox(frame1_);
  cmPlayer_->setObjectName(QStringLiteral("cmPlayer"));
  cmPlayer_->setGeometry(Twips(480, 840, 2055, 315));
  cmPlayer_->setEditable(true);
  cmPlayer_->setInsertPolicy(QComboBox::NoInsert);

  lblName_ = new QLabel(QStringLiteral("Enter a Game Number between"), frame1_);
  lblName_->setObjectName(QStringLiteral("lblName"));
  lblName_->setGeometry(Twips(480, 1320, 2415, 375));
  lblName_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  lblRange_ = new QLabel(frame1_);
  lblRange_->setObjectName(QStringLiteral("lblRange"));
  lblRange_->setGeometry(Twips(480, 1560, 2415, 255));
  lblRange_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  text1_ = new QLineEdit(frame1_);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setGeometry(Twips(480, 1920, 2055, 320));
  text1_->setFont(platform::Tahoma(8.25, true));
  text1_->setMaxLength(core::kMaxTypedGameNumberLength);

  cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), frame1_);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel_->setGeometry(Twips(840, 2400, 975, 375));
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  cmdSelect_ = new QPushButton(QStringLiteral("Select"), frame1_);
  cmdSelect_->setObjectName(QStringLiteral("cmdSelect"));
  cmdSelect_->setGeometry(Twips(1920, 2400, 975, 375));
  cmdSelect_->setDefault(true);
  connect(cmdSelect_, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
}

// RangeIndex is read on each call, so the label, the range check and the refusal message all use
// the range that oData holds at that moment.
std::int64_t frmChoose::MaxGameNumber() { return core::MaxGameNumber(core::oData->RangeIndex()); }

void frmChoose::Form_Load() {
  setWindowIcon(core::oData->Icon());
  // With no RandomGameNumber hook, the proposal is 1.
  const core::GameNumber proposed =
      hooks_.RandomGameNumber ? hooks_.RandomGameNumber() : core::GameNumber(1);
  text1_->setText(proposed.Text());  // a whole number in full digits
  // The whole proposal is selected and focused, so typing replaces it rather than appending to it.
  text1_->selectAll();
  text1_->setFocus();
  // This completes lblName's fixed text "Enter a Game Number between" with the upper bound in
  // grouped digits.
  lblRange_->setText(QStringLiteral("0 and ") + core::FormatGrouped(MaxGameNumber()));
  FillGames();
  FillPlayers();
}

void frmChoose::FillGames() {
  const core::cData& d = *core::oData;
  QStringList names = d.GameNames();
  // Names that GameNameLess ranks equal keep the order GameNames gave them.
  std::stable_sort(names.begin(), names.end(), core::GameNameLess);
  cmGames_->clear();
  cmGames_->addItems(names);
  // indexOf gives -1 when the last game is not in the list, which leaves no choice. Select then
  // does nothing until a game is picked.
  cmGames_->setCurrentIndex(static_cast<int>(names.indexOf(d.LastGName())));
}

void frmChoose::FillPlayers() {
  cmPlayer_->clear();
  for (const QString& name : core::ListedPlayers()) core::AddPlayerItem(*cmPlayer_, QIcon(), name);
  // A current player who is not listed leaves the box without a choice.
  cmPlayer_->setCurrentIndex(core::PlayerItemOf(*cmPlayer_, core::oData->CurPlayer()));
}

void frmChoose::cmdSelect_Click() {
  // Read once, here: the game number keeps the text exactly as typed and the value the deal
  // takes from it.
  const core::GameNumber typed(text1_->text());
  // An out-of-range number is refused and the dialog stays open with nothing started.
  if (!core::IsGameNumberInRange(typed, double(MaxGameNumber()))) {
    RejectNumber();
    return;
  }
  // With no game chosen, Select returns silently and the dialog stays open.
  if (cmGames_->currentIndex() < 0) return;
  // The dialog is hidden before the player is taken and the game starts, so it is off the screen
  // while the StartGame hook runs.
  hide();
  const QString player = chooser::ChosenPlayer(*cmPlayer_);
  // A null result from ChosenPlayer means no choice was made, and the current player stays
  // unchanged.
  if (!player.isNull()) chooser::TakePlayer(player, hooks_);
  core::Wired(hooks_.StartGame, "GameStartHooks::StartGame")(cmGames_->currentText(), typed);
  // started_ is set only after StartGame has returned; this is what ShowChoose reports.
  started_ = true;
  done(QDialog::Accepted);
}

void frmChoose::RejectNumber() {
  platform::ShowMessage(core::oData->ProdName(),
                        QStringLiteral("Please enter a number between 0 and ") +
                            core::FormatGrouped(MaxGameNumber()),
                        platform::MessageIcon::Information);
  // Resets the text to "0", which is always inside the range, and returns focus so the player can
  // type again.
  text1_->setText(QStringLiteral("0"));
  text1_->setFocus();
}

void frmChoose::cmdCancel_Click() { done(QDialog::Rejected); }

// Routes every rejection through Cancel, so started_ stays false.
void frmChoose::reject() { cmdCancel_Click(); }

bool ShowChoose(GameStartHooks hooks, QWidget* owner) {
  // The dialog lives on the stack; exec blocks until done() is called, and started_ is read after
  // that.
  frmChoose dialog(std::move(hooks), owner);
  dialog.Form_Load();
  dialog.exec();
  return dialog.GameStarted();
}

}  // namespace table
