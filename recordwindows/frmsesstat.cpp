/*
 * Shows the current session: totals and the running game in labels, every stored session result in
 * a list, and a won/lost chart plus a chart of score, moves and time per game. The constructor
 * fills everything once and starts a 500 ms timer that rewrites only the elapsed times and the
 * running game's time and score. Rows for a running game are appended after the stored results and
 * remembered in runningRow_ and runningChartRow_, which the fills reset because clearing a list
 * deletes its items. chartTable_ keeps one point per stored result plus one for the running game,
 * which Refresh Chart replaces while a game runs.
 */
#include "recordwindows/frmsesstat.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

#include "core/cdata.h"
#include "core/datetext.h"
#include "core/durationtext.h"
#include "core/onelinetext.h"
#include "platform/clock.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/tabplace.h"
#include "platform/twips.h"
#include "records/cscore.h"
#include "recordwindows/statwidgets.h"

namespace recordwindows {

using namespace records;  // the store these windows show

namespace {

using platform::Twips;

const QColor kCaptionColor(0, 64, 0);
const QColor kLabelColor(64, 0, 0);
const QColor kRunningColor(120, 0, 0);
constexpr platform::ListPic kGamePicture = platform::ListPic::kItem;
constexpr platform::ListPic kRunningPicture = platform::ListPic::kMarked;
// Columns of the running rows that the timer keeps current.
constexpr int kSessionTime = 3, kSessionScore = 6, kChartTime = 1, kChartScore = 3;

QGroupBox* MakeGroup(QWidget* page, const QString& caption, int x, int y) {
  auto* group = new QGroupBox(caption, page);
  // Each group is 3495 × 2055 twips, placed on its page at x, y by PlaceOnTab.
  group->resize(platform::TwipsSize(3495, 2055));
  PlaceOnTab(group, x, y);
  group->setFont(platform::Tahoma(8.25, true));
  QPalette palette = group->palette();
  // The caption colour goes through WindowText of the group's own palette.
  palette.setColor(QPalette::WindowText, kCaptionColor);
  group->setPalette(palette);
  return group;
}

QLabel* MakeLabel(QGroupBox* group, const QString& caption, int x, int y, int w) {
  auto* label = new QLabel(caption, group);
  label->setGeometry(Twips(x, y, w, 255));
  label->setFont(platform::Tahoma());
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kLabelColor);
  label->setPalette(palette);
  return label;
}

// The date texts the data object keeps, in the locale's short date and time; a text that does
// not read as a date is shown as it stands.
QString StartText(const QString& stored) {
  const QDateTime at = core::ReadDateTime(stored);
  return at.isValid() ? core::GeneralDateText(at) : stored;
}

// Whole seconds from the session's start to now; a clock set back gives none.
std::int64_t SessionSeconds() {
  const QDateTime start = core::ReadDateTime(core::oData->SesStartTime());
  // No readable start time counts as zero seconds.
  if (!start.isValid()) return 0;
  // A negative difference is clamped: a start at 10:00:10 and a clock reading 10:00:00 give -10
  // seconds, shown as 0.
  return std::max<std::int64_t>(0, start.secsTo(platform::Now()));
}

void MarkRunning(QTreeWidgetItem* row) {
  // Every column gets the running colour, and column 0 the running picture.
  for (int c = 0; c < row->columnCount(); ++c) row->setForeground(c, kRunningColor);
  row->setIcon(0, platform::ListPicture(kRunningPicture));
}

}  // namespace

frmSesStat::frmSesStat(QWidget* owner) : QDialog(owner) {
  platform::FrameDialog(*this, owner, platform::TwipsSize(8640, 6300), core::oData->Icon());
  setWindowTitle(QStringLiteral("Session Statistics"));
  setObjectName(QStringLiteral("frmSesStat"));

  cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
  cmdClose_->setGeometry(Twips(7440, 5760, 975, 375));
  connect(cmdClose_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

  // Places and sizes in twips; a chart ends where its neighbour begins, so none hides another's
  // axis.
  SSTab1_ = new QTabWidget(this);
  SSTab1_->setGeometry(Twips(120, 120, 8295, 5535));
  QWidget* summary = platform::AddTabPage(SSTab1_, QStringLiteral("Summary"));
  QWidget* details = platform::AddTabPage(SSTab1_, QStringLiteral("Session Details"));

  QGroupBox* frame2 = MakeGroup(summary, QStringLiteral("This Game"), 480, 480);
  lblGameStarted_ = MakeLabel(frame2, QStringLiteral("Game Started :"), 360, 240, 3015);
  lblGameName_ = MakeLabel(frame2, QStringLiteral("Game :"), 360, 480, 3015);
  lblGameNo_ = MakeLabel(frame2, QStringLiteral("Game Number :"), 360, 720, 3015);
  lblPlayer_ = MakeLabel(frame2, QStringLiteral("Player Name :"), 360, 960, 3015);
  lblGameScore_ = MakeLabel(frame2, QStringLiteral("Score :"), 360, 1200, 2895);
  lblGameMoves_ = MakeLabel(frame2, QStringLiteral("Moves :"), 360, 1440, 2895);
  lblGameTime_ = MakeLabel(frame2, QStringLiteral("Time Elapsed :"), 360, 1680, 2655);
  QGroupBox* frame1 = MakeGroup(summary, QStringLiteral("This Session"), 4320, 480);
  lblSesStarted_ = MakeLabel(frame1, QStringLiteral("Session Started :"), 360, 240, 3015);
  lblSesPlayed_ = MakeLabel(frame1, QStringLiteral("Games Played :"), 360, 480, 2055);
  lblSesWon_ = MakeLabel(frame1, QStringLiteral("Games Won :"), 360, 720, 2055);
  lblSesLost_ = MakeLabel(frame1, QStringLiteral("Games Lost :"), 360, 960, 2175);
  lblsesScore_ = MakeLabel(frame1, QStringLiteral("Total Score :"), 360, 1200, 2055);
  lblSesMoves_ = MakeLabel(frame1, QStringLiteral("Total Moves :"), 360, 1440, 2055);
  lblSesElapsedTime_ = MakeLabel(frame1, QStringLiteral("Time Elapsed :"), 360, 1680, 2655);
  // Created at the origin and then moved by PlaceOnTab; the order of the seven headings fixes the
  // column numbers the timer writes.
  lvSession_ = MakeReportList(summary, 0, 0, 7815, 2535,
                              {"Game", "Game No", "Player", "Time", "Moves", "Status", "Score"});
  PlaceOnTab(lvSession_, 240, 2700);

  auto* frame3 = new QWidget(details);
  frame3->resize(platform::TwipsSize(7815, 4815));
  PlaceOnTab(frame3, 240, 480);
  chSummary_ = MakeChart(frame3, 3600, 120, 4095, 1560, WonLostStyle());
  chChart_ = MakeChart(frame3, 3720, 1680, 3975, 3015, FiguresStyle(platform::ChartKind::Lines));
  lvSesChart_ = MakeReportList(frame3, 240, 360, 3255, 3495, {"No.", "Time", "Moves", "Score"});
  cmdRefresh_ = new QPushButton(QStringLiteral("Refresh Chart"), frame3);
  cmdRefresh_->setGeometry(Twips(1200, 4080, 1335, 495));
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] { cmdRefresh_Click(); });

  // Form.Load; the keyboard starts on the tab strip, so the arrows turn the pages.
  SSTab1_->setCurrentIndex(0);
  SSTab1_->tabBar()->setFocus();
  // Everything is filled here, before the window is shown; afterwards only the timer and Refresh
  // Chart change the figures.
  FillSession();
  FillSessionChart();
  FillThisGame();
  // Ticks every 500 ms; the timer is a member, so it stops with the window.
  Timer1_.setInterval(500);
  connect(&Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Timer1_.start();
}

frmSesStat::~frmSesStat() = default;

void frmSesStat::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Tab pages are aligned on each show, once the widget has been shown and sized.
  platform::AlignTabPages(SSTab1_);
}

void frmSesStat::FillSession() {
  const core::cData& d = *core::oData;
  const cScore& score = *oScore;
  lvSession_->clear();
  // clear() deletes the items, so the remembered running row must be dropped with them.
  runningRow_ = nullptr;
  const TotalsRecord t = score.SessionTotals();
  lblSesStarted_->setText(QStringLiteral("Started : ") + StartText(d.SesStartTime()));
  // Games Played counts the stored session results, SesTop(); a running game is not in it.
  lblSesPlayed_->setText(QStringLiteral("Games Played : ") + QString::number(score.SesTop()));
  lblSesWon_->setText(QStringLiteral("Games Won : ") + QString::number(t.Won));
  lblSesLost_->setText(QStringLiteral("Games Lost : ") + QString::number(t.Lost));
  lblsesScore_->setText(QStringLiteral("Total Score : ") + QString::number(t.Score));
  lblSesMoves_->setText(QStringLiteral("Total Moves : ") + QString::number(t.Moves));
  lblSesElapsedTime_->setText(QStringLiteral("Time Elapsed : ") +
                              core::DurationText(SessionSeconds()));
  // Stored results are 1-based, from 1 to SesTop() inclusive.
  for (int i = 1; i <= score.SesTop(); ++i) {
    const ScoreRecord r = score.SessionRecordAt(i);
    AddReportRow(lvSession_,
                 {r.Game, core::OneLineText(r.GameNo.Text()), core::OneLineText(r.Player),
                  core::DurationText(r.Time),
                  QString::number(r.Moves), WonLostText(r.Won), QString::number(r.Score)},
                 kGamePicture);
  }
  ShowChart(*chSummary_, WonLostChart(t));
  // A running game gets its own row after the stored ones, marked and scrolled into view, with
  // Running as its status.
  if (d.GameRunning()) {
    runningRow_ = AddReportRow(
        lvSession_,
        {d.CurGName(), core::OneLineText(d.CurGNo().Text()), core::OneLineText(d.CurPlayer()),
         core::DurationText(d.CurTime()),
         QString::number(d.CurMoves()), QStringLiteral("Running"), QString::number(d.CurScore())},
        kRunningPicture);
    MarkRunning(runningRow_);
    lvSession_->scrollToItem(runningRow_);
  }
  // Columns are sized after the running row is added, so its texts fit too.
  for (int c = 0; c < lvSession_->columnCount(); ++c) lvSession_->resizeColumnToContents(c);
}

void frmSesStat::FillSessionChart() {
  const core::cData& d = *core::oData;
  const cScore& score = *oScore;
  lvSesChart_->clear();
  runningChartRow_ = nullptr;
  chartTable_.clear();
  for (int i = 1; i <= score.SesTop(); ++i) {
    const ScoreRecord r = score.SessionRecordAt(i);
    AddReportRow(lvSesChart_,
                 {QString::number(i), core::DurationText(r.Time), QString::number(r.Moves),
                  QString::number(r.Score)},
                 kGamePicture);
    // Each point's values are in the order Score, Moves, Time, matching the series names in
    // ShowChartTable.
    chartTable_.push_back({double(r.Score), double(r.Moves), double(r.Time)});
  }
  // One more point always follows the stored ones: the running game's figures, or empty values
  // when none runs, so the table holds SesTop() + 1 points and back() is the running game's.
  if (d.GameRunning())
    chartTable_.push_back({double(d.CurScore()), double(d.CurMoves()), double(d.CurTime())});
  else
    chartTable_.push_back({std::nullopt, std::nullopt, std::nullopt});
  ShowChartTable();
  if (d.GameRunning()) {
    // The running game is numbered one past the stored results: with 4 stored, its row is 5.
    runningChartRow_ =
        AddReportRow(lvSesChart_,
                     {QString::number(score.SesTop() + 1), core::DurationText(d.CurTime()),
                      QString::number(d.CurMoves()), QString::number(d.CurScore())},
                     kRunningPicture);
    MarkRunning(runningChartRow_);
    lvSesChart_->scrollToItem(runningChartRow_);
  }
  for (int c = 0; c < lvSesChart_->columnCount(); ++c) lvSesChart_->resizeColumnToContents(c);
}

void frmSesStat::ShowChartTable() {
  ShowChart(
      *chChart_,
      {chartTable_, {QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")}});
}

void frmSesStat::FillThisGame() {
  const core::cData& d = *core::oData;
  lblGameStarted_->setText(QStringLiteral("Game Started : ") + StartText(d.GameStartTime()));
  lblGameName_->setText(QStringLiteral("Game : ") + d.CurGName());
  lblGameNo_->setText(QStringLiteral("Game Number : ") + core::OneLineText(d.CurGNo().Text()));
  lblPlayer_->setText(QStringLiteral("Player Name : ") + core::OneLineText(d.CurPlayer()));
  lblGameScore_->setText(QStringLiteral("Score : ") + QString::number(d.CurScore()));
  lblGameMoves_->setText(QStringLiteral("Moves : ") + QString::number(d.CurMoves()));
  lblGameTime_->setText(QStringLiteral("Time Elapsed : ") + core::DurationText(d.CurTime()));
}

void frmSesStat::Timer1_Timer() {
  const core::cData& d = *core::oData;
  lblSesElapsedTime_->setText(QStringLiteral("Time Elapsed : ") +
                              core::DurationText(SessionSeconds()));
  // The session time moves even with no game running; the game figures move only while one runs.
  if (!d.GameRunning()) return;
  const QString time = core::DurationText(d.CurTime());
  const QString score = QString::number(d.CurScore());
  // Columns 3 and 6 of lvSession_ are Time and Score, and columns 1 and 3 of lvSesChart_ are Time
  // and Score; Moves stays as it was filled.
  if (runningRow_) {
    runningRow_->setText(kSessionTime, time);
    runningRow_->setText(kSessionScore, score);
  }
  if (runningChartRow_) {
    runningChartRow_->setText(kChartTime, time);
    runningChartRow_->setText(kChartScore, score);
  }
  // Only score and time on the This Game labels move; moves stay as they were when the window
  // opened.
  lblGameScore_->setText(QStringLiteral("Score : ") + score);
  lblGameTime_->setText(QStringLiteral("Time Elapsed : ") + time);
}

void frmSesStat::cmdRefresh_Click() {
  const core::cData& d = *core::oData;
  // back() is the running game's point that FillSessionChart always appends; only it is replaced,
  // and only while a game runs.
  if (!d.GameRunning() || chartTable_.empty()) return;
  chartTable_.back() = {double(d.CurScore()), double(d.CurMoves()), double(d.CurTime())};
  ShowChartTable();
}

// close() on a dialog rejects it, which ends exec in ShowSesStat.
void frmSesStat::cmdClose_Click() { close(); }

void ShowSesStat(QWidget* owner) {
  frmSesStat form(owner);
  // The window is filled in its constructor, so exec follows with no load step.
  form.exec();
}

}  // namespace recordwindows
