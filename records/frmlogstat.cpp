/*
 * Builds the log statistics dialog: three combo boxes (player, game, date range) above a tree view
 * whose LogModel lists load-order positions in the score store. ShowLogStat makes the dialog,
 * calls Form_Load to open every score record, warn about load problems and fill the combos and the
 * list, then runs it modally. Each user choice in a combo rebuilds the filter and replaces the
 * model's positions. Form_Unload, reached through finished or the destructor, empties the model
 * before closing the store, and loaded_ lets its work run once per load.
 */
#include "records/frmlogstat.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>

#include "core/cdata.h"
#include "core/datetext.h"
#include "core/gamenameorder.h"
#include "core/listedplayers.h"
#include "platform/clock.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "records/cscore.h"
#include "records/logfilter.h"
#include "records/logmodel.h"

namespace records {
namespace {

// Pixels of the columns of fixed width (0: measured or the rest).
constexpr int kColumnWidths[LogModel::ColumnCount] = {0, 70, 0, 44, 52, 44, 42, 0};
// Pixels added to a measured text width for the cell's margins.
constexpr int kCellPadding = 12;
// Width allowed for the picture the model shows in the Date column.
constexpr int kRowPicture = 20;

}  // namespace

frmLogStat::frmLogStat(QWidget* owner) : QDialog(owner) {
  using platform::Twips;
  setWindowTitle(QStringLiteral("Log Statistics"));
  // Sizes are given in twips; with no core::oData the frame gets an empty icon.
  platform::FrameDialog(*this, owner, platform::TwipsSize(8790, 5880),
                        core::oData ? core::oData->Icon() : QIcon());

  imcPlayer_ = new QComboBox(this);
  imcPlayer_->setGeometry(Twips(840, 120, 2175, 330));
  cmGames_ = new QComboBox(this);
  cmGames_->setGeometry(Twips(3240, 120, 2295, 315));
  imcDate_ = new QComboBox(this);
  imcDate_->setGeometry(Twips(5760, 120, 2055, 330));
  for (QComboBox* choice : {imcPlayer_, cmGames_, imcDate_}) {
    choice->setEditable(false);
    choice->setMaxVisibleItems(20);
  }

  // The model reads records from oScore whenever the view paints, so the store must stay open
  // while any row is listed.
  model_ = new LogModel(*oScore, this);
  lvLog_ = new QTreeView(this);
  lvLog_->setGeometry(Twips(120, 600, 8535, 4695));
  lvLog_->setRootIsDecorated(false);
  lvLog_->setUniformRowHeights(true);  // rows are never measured one by one
  lvLog_->setItemsExpandable(false);
  lvLog_->setAllColumnsShowFocus(true);
  lvLog_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvLog_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvLog_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvLog_->setSortingEnabled(false);  // rows stay in load order
  lvLog_->setModel(model_);
  lvLog_->header()->setSectionsMovable(false);
  lvLog_->header()->setStretchLastSection(true);
  // The zeros are replaced by FitColumns for Date, Game and Game Number; the last column also
  // stretches.
  for (int c = 0; c < LogModel::ColumnCount; ++c) lvLog_->setColumnWidth(c, kColumnWidths[c]);

  cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
  cmdClose_->setGeometry(Twips(7680, 5400, 975, 375));
  cmdClose_->setAutoDefault(false);

  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
  // activated fires only on a user's choice, so the setCurrentIndex calls in the Fill functions do
  // not refilter; Form_Load calls FillLog itself once they are done.
  connect(imcPlayer_, &QComboBox::activated, this, [this] { FillLog(); });
  connect(cmGames_, &QComboBox::activated, this, [this] { FillLog(); });
  connect(imcDate_, &QComboBox::activated, this, [this] { FillLog(); });
  // Every way out (close box, Esc, "Close") passes here.
  connect(this, &QDialog::finished, this, [this] { Form_Unload(); });
}

// After finished has already run Form_Unload, loaded_ is false and this does nothing.
frmLogStat::~frmLogStat() { Form_Unload(); }

void frmLogStat::Form_Load() {
  // The store is opened before its load problems and locale are read and before any row is listed.
  oScore->OpenAllScore();
  loaded_ = true;
  const QString problems = oScore->LoadProblemsText();
  if (!problems.isEmpty() && core::oData)
    platform::ShowMessage(core::oData->ProdName(), problems, platform::MessageIcon::Warning);
  model_->SetLocale(oScore->Locale());
  FitColumns();
  FillPlayerCombo();
  FillDateCombo();
  FillGameCombo();
  FillLog();
}

void frmLogStat::Form_Unload() {
  if (!loaded_) return;
  loaded_ = false;
  // Emptied before CloseScore so that the view can no longer ask the model for a record of a
  // closed store.
  model_->SetPositions({});
  oScore->CloseScore();
}

void frmLogStat::FitColumns() {
  // The date in the locale's short form and a random game number's 15 digits always fit; the
  // game takes what is left.
  const QFontMetrics fm(lvLog_->font());
  const int date = kRowPicture + kCellPadding +
                   fm.horizontalAdvance(core::ShortDateText(QDate(2026, 12, 28), oScore->Locale()));
  const int number = kCellPadding + fm.horizontalAdvance(QStringLiteral("999999999999999"));
  // Width of the view less both frame edges, the scroll bar, the date and number columns and every
  // fixed width; the zeros subtract nothing. Example: 600 less 2, 16, 100 and 120 leaves 362; less
  // 70 + 44 + 52 + 44 + 42 = 252 gives 110 for Game.
  int rest = lvLog_->width() - 2 * lvLog_->frameWidth() -
             lvLog_->verticalScrollBar()->sizeHint().width() - date -
             number;
  for (int w : kColumnWidths) rest -= w;
  lvLog_->setColumnWidth(LogModel::Date, date);
  // Game never gets fewer than 80 pixels, even when the sum above goes negative.
  lvLog_->setColumnWidth(LogModel::Game, std::max(rest, 80));
  lvLog_->setColumnWidth(LogModel::GameNumber, number);
}

void frmLogStat::FillPlayerCombo() {
  imcPlayer_->clear();
  imcPlayer_->addItem(QStringLiteral("All Players"));
  const QIcon player = platform::ListPicture(3);
  for (const QString& name : core::ListedPlayers()) imcPlayer_->addItem(player, name);
  // Index 0 is read by Filter as no player filter.
  imcPlayer_->setCurrentIndex(0);
}

void frmLogStat::FillDateCombo() {
  imcDate_->clear();
  const QIcon range = platform::ListPicture(1);
  for (const LogDateRange& r : kLogDateRanges) {
    const QString key = QString::fromLatin1(r.Key);
    // The entry without a key stores an invalid QVariant, which Filter turns into an empty
    // DateKey: every date.
    imcDate_->addItem(range, QString::fromLatin1(r.Text), key.isEmpty() ? QVariant() : key);
  }
  // The last range, "Show All", is chosen first.
  imcDate_->setCurrentIndex(imcDate_->count() - 1);
}

void frmLogStat::FillGameCombo() {
  cmGames_->clear();
  cmGames_->addItem(QStringLiteral(" All Games"));
  QStringList names;
  if (core::oData)
    for (int SiD = 1; SiD <= core::oData->TotalGames(); ++SiD) names << core::oData->GetGame(SiD);
  std::sort(names.begin(), names.end(), core::GameNameLess);
  cmGames_->addItems(names);
  cmGames_->setCurrentIndex(0);
}

LogFilter frmLogStat::Filter() const {
  LogFilter f;
  // Index 0 of either combo means no filter; otherwise the shown text is the name, which
  // LogPositions compares exactly.
  if (imcPlayer_->currentIndex() > 0) f.Player = imcPlayer_->currentText();
  if (cmGames_->currentIndex() > 0) f.Game = cmGames_->currentText();
  const QVariant key = imcDate_->currentData();
  if (key.isValid()) f.DateKey = key.toString();
  return f;
}

void frmLogStat::FillLog() {
  // Each call replaces the whole list, with today taken from the platform clock.
  model_->SetPositions(LogPositions(*oScore, Filter(), platform::Now().date()));
}

void ShowLogStat(QWidget* owner) {
  // Without a score store no dialog is shown.
  if (!oScore) return;
  frmLogStat dialog(owner);
  dialog.Form_Load();
  platform::CentreOnScreen(dialog);
  dialog.exec();
}

}  // namespace records
