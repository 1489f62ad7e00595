/*
 * The "Game Statistics" dialog: four tab pages of report lists and charts, each placed in twips,
 * are filled from oScore once every stored result has been opened. Each page's combo box drives a
 * Show method that recomputes that page's charts from oScore; on the date page it also rebuilds
 * the list. Each fill blocks its combo's signals while adding items, then calls its Show method
 * itself, so every page is drawn once at start. The results stay open for the window's whole life
 * and are closed in done. Export runs a callback given from outside and stays disabled until one
 * is set.
 */
#include "recordwindows/frmgamestat.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

#include "core/cdata.h"
#include "core/durationtext.h"
#include "core/gamenameorder.h"
#include "core/listedplayers.h"
#include "core/onelinetext.h"
#include "core/playeritems.h"
#include "platform/clock.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/messagebox.h"
#include "platform/tabplace.h"
#include "platform/twips.h"
#include "records/cscore.h"
#include "records/gamestat_figures.h"
#include "recordwindows/statwidgets.h"
#include "recordwindows/storewindow.h"

namespace recordwindows {

using namespace records;  // the store these windows show

namespace {

using platform::Twips;

// The window's pictures: summary lines, game and period rows; players; date ranges.
constexpr platform::ListPic kRowPicture = platform::ListPic::kMarked;
constexpr platform::ListPic kPlayerPicture = platform::ListPic::kPlayer;
constexpr platform::ListPic kRangePicture = platform::ListPic::kItem;

// The results chart on the game page is capped at this many entries: a game played 120 times
// charts only positions 1 to 50 as GameRecordAt returns them.
constexpr int kChartedResults = 50;

// The frame is a child of a new tab page and is held 120 and 360 twips from the tab control's own
// corner. Every page's charts and lists are placed inside it.
QFrame* MakeFrame(QTabWidget* tabs, const QString& caption) {
  auto* frame = new QFrame(platform::AddTabPage(tabs, caption));
  frame->resize(platform::TwipsSize(7575, 4575));
  frame->setFrameShape(QFrame::NoFrame);
  PlaceOnTab(frame, 120, 360);
  return frame;
}

// Rows as high as their picture: the list is sized for its lines, not for the style's padding.
class CompactRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The row height never drops below 16 pixels, the size of the list pictures. A font 12 pixels
    // high still gives 16-pixel rows, while one 18 pixels high gives 20.
    size.setHeight(std::max(16, option.fontMetrics.height() + 2));
    return size;
  }
};

// Lost is derived as Played minus Won, so 10 played with 7 won shows 3. The percentage arrives as
// finished text because games and players compute it differently (GamePercText and
// PlayerPercText).
QStringList TotalsColumns(const QString& name, const TotalsRecord& t, const QString& perc) {
  return {name,
          QString::number(t.Played),
          QString::number(t.Won),
          QString::number(t.Played - t.Won),
          core::DurationText(t.Time),
          QString::number(t.Moves),
          QString::number(t.Score),
          perc};
}

// The figures' columns take the width of their texts; the name column the rest it needs.
void FitColumns(QTreeWidget* list) {
  for (int c = 0; c < list->columnCount(); ++c) list->resizeColumnToContents(c);
}

}  // namespace

frmGameStat::frmGameStat(QWidget* owner) : QDialog(owner) {
  platform::FrameDialog(*this, owner, platform::TwipsSize(8055, 5790), core::oData->Icon());
  setWindowTitle(QStringLiteral("Game Statistics"));
  setObjectName(QStringLiteral("frmGameStat"));

  cmdClear_ = new QPushButton(QStringLiteral("Clear Statistics"), this);
  cmdClear_->setGeometry(Twips(3960, 5280, 1335, 375));
  cmdExport_ = new QPushButton(QStringLiteral("Export Statistics"), this);
  cmdExport_->setGeometry(Twips(5400, 5280, 1455, 375));
  // Export stays off until SetExportStat is given a non-empty callback.
  cmdExport_->setEnabled(false);
  cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
  cmdClose_->setGeometry(Twips(6960, 5280, 975, 375));
  cmdClose_->setDefault(true);
  connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdExport_, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
  connect(cmdClose_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

  // Places and sizes in twips; a chart ends where its neighbour begins, so none hides another's
  // axis.
  SSTab1_ = new QTabWidget(this);
  SSTab1_->setGeometry(Twips(120, 120, 7815, 5055));
  // Pages take their index in creation order, so "General Summary" is index 0, the page shown
  // first.
  Frame2_ = MakeFrame(SSTab1_, QStringLiteral("General Summary"));
  Frame1_ = MakeFrame(SSTab1_, QStringLiteral("Game-wise"));
  Frame3_ = MakeFrame(SSTab1_, QStringLiteral("Date-wise"));
  Frame4_ = MakeFrame(SSTab1_, QStringLiteral("Player-wise"));

  // "General Summary": for reading only; nothing on it takes a click or the focus.
  lvGeneral_ = MakeReportList(Frame2_, 240, 600, 3255, 3495, {QString()});
  lvGeneral_->setSelectionMode(QAbstractItemView::NoSelection);
  lvGeneral_->setFocusPolicy(Qt::NoFocus);
  lvGeneral_->header()->setSectionResizeMode(QHeaderView::Fixed);
  // All 13 lines stand in the list at once: nothing on this page scrolls.
  lvGeneral_->setItemDelegate(new CompactRows(lvGeneral_));
  lvGeneral_->header()->setFixedHeight(platform::TwipsToPixels(255));
  lvGeneral_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lvGeneral_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  chGen_ = MakeChart(Frame2_, 3720, 480, 3615, 1800, WonLostStyle());
  chGen1_ = MakeChart(Frame2_, 3720, 2280, 3615, 2175, FiguresStyle());
  // This makes the frame ignore the mouse, so clicks go past the whole summary page, lists and
  // charts included.
  Frame2_->setAttribute(Qt::WA_TransparentForMouseEvents);

  // "Game-wise"
  chGames1_ = MakeChart(Frame1_, 3000, 120, 4335, 2295, FiguresStyle(platform::ChartKind::Lines));
  chGames_ = MakeChart(Frame1_, 240, 720, 2760, 1695, WonLostStyle());
  cmGames_ = new QComboBox(Frame1_);
  cmGames_->setGeometry(Twips(240, 360, 2415, 315));
  cmGames_->setMaxVisibleItems(20);
  lvGames_ = MakeReportList(Frame1_, 120, 2400, 7335, 1935,
                            {"Game", "Played", "Won", "Lost", "Time", "Moves", "Score", "Perc"});

  // "Date-wise"
  chDate_ = MakeChart(Frame3_, 120, 720, 3840, 3735, WonLostStyle());
  // The chart is made in the won/lost style and then restyled as bars with two colours, one for
  // each of the two series ShowDateStats gives it ("Played" and "Won").
  chDate_->SetStyle({platform::ChartKind::Bars,
                     {QColor(40, 90, 200), QColor(0, 140, 60)},
                     true,
                     true,
                     Qt::AlignBottom});
  chDate1_ = MakeChart(Frame3_, 3960, 2160, 3375, 2295, FiguresStyle(platform::ChartKind::Lines));
  imcDate_ = new QComboBox(Frame3_);
  imcDate_->setGeometry(Twips(240, 360, 2655, 330));
  lvDate_ = MakeReportList(Frame3_, 4080, 360, 3255, 1815, {QString(), "Played", "Won"});

  // "Player-wise"
  chPlayer_ = MakeChart(Frame4_, 3600, 120, 3855, 2400, WonLostStyle());
  chPlayer1_ = MakeChart(Frame4_, 240, 720, 3255, 1815, FiguresStyle());
  imcPlayer_ = new QComboBox(Frame4_);
  imcPlayer_->setGeometry(Twips(240, 360, 2655, 330));
  lvPlayer_ = MakeReportList(Frame4_, 120, 2520, 7335, 1815,
                             {"Player", "Played", "Won", "Lost", "Time", "Moves", "Score", "Perc"});

  // Form.Load; the keyboard starts on the tab strip, so the arrows turn the pages.
  SSTab1_->setCurrentIndex(0);
  SSTab1_->tabBar()->setFocus();
  // The results must be open before any fill, since every fill reads totals from oScore. Load
  // problems are reported once, before the lists appear.
  cScore& score = *oScore;
  score.OpenAllScore();
  score.ShowLoadProblems();
  FillGeneral();
  FillGameList();
  FillDateRanges();
  FillPlayerList();

  connect(cmGames_, &QComboBox::currentIndexChanged, this,
          [this] { ShowGameStats(cmGames_->currentText()); });
  // An index of -1 means nothing is chosen. The range key is kept in the item's default data and
  // its unit in UserRole + 1, as FillDateRanges stores them.
  connect(imcDate_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0)
      ShowDateStats(imcDate_->itemData(i).toString(),
                    imcDate_->itemData(i, Qt::UserRole + 1).toString());
  });
  connect(imcPlayer_, &QComboBox::currentIndexChanged, this,
          [this] { ShowPlayerStats(imcPlayer_->currentData().toString()); });
}

frmGameStat::~frmGameStat() = default;

void frmGameStat::SetExportStat(std::function<void()> exportStat) {
  exportStat_ = std::move(exportStat);
  // Passing an empty function switches the button off again.
  cmdExport_->setEnabled(bool(exportStat_));
}

void frmGameStat::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The pages are aligned after the base class has shown the dialog.
  platform::AlignTabPages(SSTab1_);
}

void frmGameStat::FillGeneral() {
  const TotalsRecord t = oScore->TotalsAll();
  for (const QString& line : GeneralLines(t)) AddReportRow(lvGeneral_, {line}, kRowPicture);
  // The single column is the list's width less 60 twips, so its text stays inside a list whose
  // scroll bars are off.
  lvGeneral_->setColumnWidth(0, platform::TwipsToPixels(3255 - 60));
  ShowChart(*chGen_, WonLostChart(t));
  ShowChart(*chGen1_, TotalsChart(t));
}

void frmGameStat::FillGameList() {
  const core::cData& d = *core::oData;
  QStringList names;
  // Game ids run from 1 to TotalGames. The list keeps that registry order, but the combo is sorted
  // by GameNameLess, and the stable sort leaves equal names in registry order.
  for (int sid = 1; sid <= d.TotalGames(); ++sid) {
    const QString name = d.GetGame(sid);
    names << name;
    const TotalsRecord g = oScore->TotalsByGame(name);
    AddReportRow(lvGames_, TotalsColumns(name, g, GamePercText(g)), kRowPicture);
  }
  FitColumns(lvGames_);
  std::stable_sort(names.begin(), names.end(), core::GameNameLess);
  const QSignalBlocker quiet(cmGames_);
  cmGames_->addItems(names);
  // When the last game's name is not among them, indexOf gives -1 and nothing is chosen, so the
  // charts are drawn for an empty current text.
  cmGames_->setCurrentIndex(static_cast<int>(names.indexOf(d.LastGName())));
  ShowGameStats(cmGames_->currentText());
}

void frmGameStat::ShowGameStats(const QString& game) {
  const TotalsRecord g = oScore->TotalsByGame(game);
  ShowChart(*chGames_, WonLostChart(g));
  std::vector<ScoreRecord> results;
  // Played 120 charts 50 results, and played 0 charts none.
  const int n = std::min(g.Played, kChartedResults);
  for (int i = 1; i <= n; ++i) results.push_back(oScore->GameRecordAt(game, i));
  ShowChart(*chGames1_, ResultsChart(results));
}

void frmGameStat::FillDateRanges() {
  const QSignalBlocker quiet(imcDate_);
  for (const DateRange& r : DateRanges()) {
    imcDate_->addItem(platform::ListPicture(kRangePicture), r.Text, r.Key);
    imcDate_->setItemData(imcDate_->count() - 1, r.Unit, Qt::UserRole + 1);
  }
  imcDate_->setCurrentIndex(0);
  ShowDateStats(DateRanges().front().Key, DateRanges().front().Unit);
}

void frmGameStat::ShowDateStats(const QString& key, const QString& unit) {
  lvDate_->clear();
  const int before = PeriodsBefore(key);
  const QDateTime now = platform::Now();
  std::vector<QDateTime> references;
  // Offsets run from -before up to 0, oldest first: before = 3 gives four references, for k = -3,
  // -2, -1 and 0.
  for (int k = -before; k <= 0; ++k) references.push_back(PeriodReference(now, unit, k));
  // Each period adds one table row and one label to both charts, so their rows always match the
  // list's rows.
  ChartData counts{{}, {QStringLiteral("Played"), QStringLiteral("Won")}};
  ChartData figures{{}, {QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")}};
  for (const PeriodTotalsRecord& p : oScore->PeriodTotals(references, unit)) {
    AddReportRow(lvDate_, {p.Label, QString::number(p.Played), QString::number(p.Won)},
                 kRowPicture);
    counts.Table.push_back({double(p.Played), double(p.Won)});
    figures.Table.push_back({double(p.Score), double(p.Moves), double(p.Time)});
    counts.Rows.push_back(p.Label);
    figures.Rows.push_back(p.Label);
  }
  ShowChart(*chDate_, counts);
  ShowChart(*chDate1_, figures);
  // The first heading names the kind of period for the chosen key, and is set again on every
  // change.
  lvDate_->headerItem()->setText(0, PeriodHeader(key));
  FitColumns(lvDate_);
}

void frmGameStat::FillPlayerList() {
  // The current player is read before filling. The list shows each name through OneLineText, while
  // the combo keeps the full name in its item data, which the change handler reads.
  const QString current = core::oData->CurPlayer();
  const QSignalBlocker quiet(imcPlayer_);
  const QIcon picture = platform::ListPicture(kPlayerPicture);
  for (const QString& name : core::ListedPlayers()) {
    core::AddPlayerItem(*imcPlayer_, picture, name);
    const TotalsRecord t = oScore->TotalsByPlayer(name);
    AddReportRow(lvPlayer_, TotalsColumns(core::OneLineText(name), t, PlayerPercText(t)),
                 kPlayerPicture);
  }
  imcPlayer_->setCurrentIndex(core::PlayerItemOf(*imcPlayer_, current));
  FitColumns(lvPlayer_);
  // The stats are drawn for the current player's name even when no item matched it.
  ShowPlayerStats(current);
}

void frmGameStat::ShowPlayerStats(const QString& player) {
  const TotalsRecord t = oScore->TotalsByPlayer(player);
  ShowChart(*chPlayer_, WonLostChart(t));
  ShowChart(*chPlayer1_, TotalsChart(t));
}

void frmGameStat::cmdClose_Click() { close(); }

void frmGameStat::cmdClear_Click() { oScore->ClearStat(); }

void frmGameStat::cmdExport_Click() {
  if (exportStat_) exportStat_();
}

void frmGameStat::done(int result) {
  // The results opened in the constructor are closed here, before the base class ends the dialog.
  oScore->CloseScore();
  QDialog::done(result);
}

void ShowGameStat(QWidget* owner) {
  // The export callback reads the results this window has loaded, which stay open until done
  // closes them.
  RunStoreWindow<frmGameStat>(owner, [](frmGameStat& form) {
    // From the results this window has loaded, which its choices still need.
    form.SetExportStat([] { oScore->ExportLoadedStat(); });
  });
}

}  // namespace recordwindows
