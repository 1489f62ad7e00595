// The game statistics window over a small hand-made history.
#include "recordwindows/frmgamestat.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "platform/chart.h"
#include "platform/freedmemory.h"
#include "platform/messagebox.h"
#include "records/gamestat_figures.h"
#include "recordwindows/storewindow.h"
#include "tests/records/score_fixture.h"
#include "tests/recordwindows/rowtexts.h"

namespace {

using recordwindows::frmGameStat;

// Builds one score-file line: quoted date and game, a fixed third field of 7, then time, moves,
// score and won flag, ending in CRLF and encoded as UTF-8.
QByteArray Line(const char* date, const char* game, int time, int moves, int score, int won) {
  return QStringLiteral("\"%1\",\"%2\",7,%3,%4,%5,%6\r\n")
      .arg(date, game)
      .arg(time)
      .arg(moves)
      .arg(score)
      .arg(won)
      .toUtf8();
}

// Text of one column for every top-level row, in list order.
QStringList ColumnTexts(QTreeWidget* list, int column) {
  QStringList texts;
  for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
  return texts;
}

// Chart columns are numbered from 1, so this collects columns 1 to ColumnCount of the given row.
std::vector<platform::ChartCell> ChartRow(platform::Chart* chart, int row) {
  std::vector<platform::ChartCell> cells;
  for (int c = 1; c <= chart->ColumnCount(); ++c) cells.push_back(chart->Value(row, c));
  return cells;
}

QStringList ChartLabels(platform::Chart* chart) {
  QStringList labels;
  for (int c = 1; c <= chart->ColumnCount(); ++c) labels << chart->ColumnLabel(c);
  return labels;
}

// The fixture gives two players, a registry order that differs from name order, and hand-written
// results, including one dated tomorrow and one with an unreadable date.
class GameStatTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    // The default locale and the score locale are both set to C, so numbers and durations format
    // the same on every machine.
    QLocale::setDefault(QLocale::c());
    score().SetLocale(QLocale::c());
    // Registry order differs from name order, so the list and the choice tell them apart.
    data().SetGames("Klondike", {{"Klondike", 0}, {"aces Up", 0}, {"Spider", 0}, {"Baker's Dozen", 0}});
    data().SetPlayer(2, "Bob");
    data().SetLastGName("Klondike");
    // Now is 2026-12-14 10:15.
    WriteBytes("Alice", Line("2026-12-14 09:00:00", "Klondike", 7, 100, -9, 1) +
                            Line("2026-12-13 23:59:59", "Klondike", 5, 50, 2, 0) +
                            Line("2026-12-15 08:00:00", "Spider", 60, 20, 10, 1) +  // tomorrow
                            Line("someday", "Spider", 30, 10, 4, 0));                // unreadable
    // Bob's single 2025 result falls in no day or month range near now, only in the year range.
    WriteBytes("Bob", Line("2025-06-01 12:00:00", "Klondike", 100, 30, 5, 1));
  }
};

TEST_F(GameStatTest, GeneralSummaryShowsTheThirteenLinesOfAllResults) {
  frmGameStat form;
  EXPECT_EQ(form.windowTitle(), "Game Statistics");
  EXPECT_EQ(form.SSTab1()->currentIndex(), 0);
  QStringList tabs;
  for (int i = 0; i < form.SSTab1()->count(); ++i) tabs << form.SSTab1()->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"General Summary", "Game-wise", "Date-wise", "Player-wise"}));
  EXPECT_TRUE(form.cmdClose()->isDefault());
  // Export stays disabled while no export action has been set with SetExportStat.
  EXPECT_FALSE(form.cmdExport()->isEnabled());

  // 5 results: 3 won; score -9 + 2 + 10 + 4 + 5 = 12; moves 210; time 202 s.
  const QStringList lines = ColumnTexts(form.lvGeneral(), 0);
  // The window's lines must match GeneralLines over TotalsAll, so list and figures come from one
  // source; the unreadable-date result still counts here.
  EXPECT_EQ(lines, records::GeneralLines(score().TotalsAll()));
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[0], "Games Played : 5");
  EXPECT_EQ(lines[4], "Total Score : 12");
  // 7 + 5 + 60 + 30 + 100 = 202 seconds, shown as 0:03:22.
  EXPECT_EQ(lines[5], "Total Time : 0:03:22");
  // 3 wins of 5 results gives 60%, shown without decimals.
  EXPECT_EQ(lines[12], "Winning Percentage : 60%");
  EXPECT_EQ(form.lvGeneral()->headerItem()->text(0), "");
  EXPECT_EQ(form.lvGeneral()->columnWidth(0), (3255 - 60) / 15);
  EXPECT_TRUE(form.lvGeneral()->isEnabled());
  // The first chart holds won and lost counts, and the second holds score, moves and time totals.
  EXPECT_EQ(ChartRow(form.chGen(), 1), (std::vector<platform::ChartCell>{3.0, 2.0}));
  EXPECT_EQ(ChartLabels(form.chGen()), (QStringList{"Won : 3", "Lost : 2"}));
  EXPECT_EQ(ChartRow(form.chGen1(), 1), (std::vector<platform::ChartCell>{12.0, 210.0, 202.0}));
  EXPECT_EQ(ChartLabels(form.chGen1()), (QStringList{"Score", "Moves", "Time"}));
}

TEST_F(GameStatTest, GameWiseListsEveryGameInRegistryOrderAndChoosesTheLastGame) {
  frmGameStat form;
  QTreeWidget* games = form.lvGames();
  QStringList headers;
  for (int c = 0; c < games->columnCount(); ++c) headers << games->headerItem()->text(c);
  EXPECT_EQ(headers, (QStringList{"Game", "Played", "Won", "Lost", "Time", "Moves", "Score", "Perc"}));
  EXPECT_EQ(ColumnTexts(games, 0), (QStringList{"Klondike", "aces Up", "Spider", "Baker's Dozen"}));
  // Klondike has three results (two for Alice, one for Bob): time 7+5+100 = 112 s (0:01:52), moves
  // 180, score -9+2+5 = -2, and 2 of 3 won shown as 66.67%.
  EXPECT_EQ(RowTexts(games->topLevelItem(0)),
            (QStringList{"Klondike", "3", "2", "1", "0:01:52", "180", "-2", "66.67%"}));
  EXPECT_EQ(RowTexts(games->topLevelItem(1)), (QStringList{"aces Up", "0", "0", "0", "0:00:00", "0", "0", "0%"}));

  QStringList choices;
  for (int i = 0; i < form.cmGames()->count(); ++i) choices << form.cmGames()->itemText(i);
  // The choice is sorted without regard to case: "aces Up" comes before "Baker's Dozen", which a
  // plain code-point order would reverse.
  EXPECT_EQ(choices, (QStringList{"aces Up", "Baker's Dozen", "Klondike", "Spider"}));
  EXPECT_EQ(form.cmGames()->currentText(), "Klondike");
  EXPECT_EQ(ChartLabels(form.chGames()), (QStringList{"Won : 2", "Lost : 1"}));
  // Every result of the game in load order, negative scores as they are.
  ASSERT_EQ(form.chGames1()->RowCount(), 3);
  EXPECT_EQ(ChartRow(form.chGames1(), 1), (std::vector<platform::ChartCell>{-9.0, 100.0, 7.0}));
  EXPECT_EQ(ChartRow(form.chGames1(), 3), (std::vector<platform::ChartCell>{5.0, 30.0, 100.0}));

  // A game never played charts zeros for won and lost, and its per-result chart has one row of
  // empty cells.
  form.cmGames()->setCurrentIndex(0);  // "aces Up": never played
  EXPECT_EQ(ChartRow(form.chGames(), 1), (std::vector<platform::ChartCell>{0.0, 0.0}));
  ASSERT_EQ(form.chGames1()->RowCount(), 1);
  EXPECT_EQ(ChartRow(form.chGames1(), 1),
            (std::vector<platform::ChartCell>{std::nullopt, std::nullopt, std::nullopt}));
}

// Sixty Spider results for Bob, each with i in every field, alongside Alice's two Spider results.
TEST_F(GameStatTest, AGameWithSixtyResultsChartsItsFirstFifty) {
  QByteArray lines;
  for (int i = 1; i <= 60; ++i) lines += Line("2026-12-01 10:00:00", "Spider", i, i, i, 0);
  WriteBytes("Bob", lines);
  data().SetLastGName("Spider");
  frmGameStat form;
  ASSERT_EQ(form.chGames1()->RowCount(), 50);
  EXPECT_EQ(form.chGames1()->Value(1, 3), 60.0);  // Alice's "tomorrow" result loads first
  // Alice's two Spider results (times 60 and 30) load before Bob's, so rows 3 to 50 hold Bob's i =
  // 1 to 48 and row 50 reads 48.
  EXPECT_EQ(form.chGames1()->Value(50, 3), 48.0);
}

// A last game and a current player that match no entry leave both choices at -1, and their charts
// show zeros.
TEST_F(GameStatTest, LastGameOrCurrentPlayerNamingNothingListedShowsNoChoiceAndZeros) {
  data().SetLastGName("Gone Game");
  data().SetCurPlayer("Nobody");
  frmGameStat form;
  EXPECT_EQ(form.cmGames()->currentIndex(), -1);
  EXPECT_EQ(ChartRow(form.chGames(), 1), (std::vector<platform::ChartCell>{0.0, 0.0}));
  EXPECT_EQ(form.imcPlayer()->currentIndex(), -1);
  EXPECT_EQ(ChartRow(form.chPlayer1(), 1), (std::vector<platform::ChartCell>{0.0, 0.0, 0.0}));
}

TEST_F(GameStatTest, DateWiseCountsCalendarPeriodsOldestFirst) {
  frmGameStat form;
  QComboBox* ranges = form.imcDate();
  ASSERT_EQ(ranges->count(), 6);
  EXPECT_EQ(ranges->currentIndex(), 0);
  EXPECT_EQ(ranges->itemText(0), "Last 5 Days");
  // Each case gives the range's combo row, the expected row count, header, first and last labels,
  // and the last row's texts.
  struct Case {
    int item;
    int rows;
    const char* header;
    const char* first;
    const char* last;
    QStringList lastPlayedWon;
  } cases[] = {
      {0, 5, "Day", "Dec 10", "Dec 14", {"Dec 14", "1", "1"}},
      {2, 30, "Day", "Nov 15", "Dec 14", {"Dec 14", "1", "1"}},
      // The month and the year hold "tomorrow" too; the unreadable date lies in no period.
      {3, 5, "Month", "Aug 26", "Dec 26", {"Dec 26", "3", "2"}},
      {5, 5, "Year", "2022", "2026", {"2026", "3", "2"}},
  };
  for (const Case& c : cases) {
    ranges->setCurrentIndex(c.item);
    QTreeWidget* list = form.lvDate();
    ASSERT_EQ(list->topLevelItemCount(), c.rows) << c.header;
    EXPECT_EQ(list->headerItem()->text(0), c.header);
    EXPECT_EQ(list->topLevelItem(0)->text(0), c.first);
    EXPECT_EQ(list->topLevelItem(c.rows - 1)->text(0), c.last);
    EXPECT_EQ(RowTexts(list->topLevelItem(c.rows - 1)), c.lastPlayedWon);
    EXPECT_EQ(form.chDate()->RowCount(), c.rows);
    EXPECT_EQ(form.chDate1()->RowCount(), c.rows);
    EXPECT_EQ(ChartLabels(form.chDate()), (QStringList{"Played", "Won"}));
    EXPECT_EQ(ChartLabels(form.chDate1()), (QStringList{"Score", "Moves", "Time"}));
  }
  // Yesterday 23:59:59 is its own day; the day's negative score is charted as it is.
  ranges->setCurrentIndex(0);
  // Row 3 is Dec 13: its 23:59:59 result stays on that day.
  EXPECT_EQ(RowTexts(form.lvDate()->topLevelItem(3)), (QStringList{"Dec 13", "1", "0"}));
  // Chart row 5 (Dec 14) holds score -9, moves 100 and time 7.
  EXPECT_EQ(ChartRow(form.chDate1(), 5), (std::vector<platform::ChartCell>{-9.0, 100.0, 7.0}));
  EXPECT_EQ(form.lvDate()->topLevelItem(4)->icon(0).isNull(), false);
}

// Cross-checks the store's grouped period totals against its one-period totals and against a sum
// over every loaded record.
TEST_F(GameStatTest, GroupedPeriodsEqualThePlainTotalsOfEachPeriod) {
  // RecordAt and ScoreTop read the loaded results, so all scores are opened first.
  score().OpenAllScore();
  for (const records::DateRange& r : records::DateRanges()) {
    std::vector<QDateTime> dates;
    const int before = records::PeriodsBefore(r.Key);
    // One reference date per period, from the oldest (k = -before) to the current one (k = 0).
    for (int k = -before; k <= 0; ++k) dates.push_back(records::PeriodReference(platform::Now(), r.Unit, k));
    const std::vector<records::PeriodTotalsRecord> grouped = score().PeriodTotals(dates, r.Unit);
    ASSERT_EQ(grouped.size(), dates.size());
    for (std::size_t i = 0; i < dates.size(); ++i) {
      EXPECT_EQ(grouped[i], score().PeriodTotals(dates[i], r.Unit)) << r.Key.toStdString() << " " << i;
      // The store's sums by day against a plain look at every record's calendar date.
      const QDate day = dates[i].date();
      records::PeriodTotalsRecord plain;
      // A record counts when its date is valid and matches the year, the month unless the unit is
      // "yyyy", and the day when the unit is "d"; the unreadable date is skipped by isValid.
      for (int at = 1; at <= score().ScoreTop(); ++at) {
        const records::ScoreRecord rec = score().RecordAt(at);
        const QDate d = rec.Date.Date();
        if (!d.isValid() || d.year() != day.year() || (r.Unit != "yyyy" && d.month() != day.month()) ||
            (r.Unit == "d" && d != day))
          continue;
        ++plain.Played;
        plain.Won += rec.Won == 1;
        plain.Score += rec.Score;
        plain.Moves += rec.Moves;
        plain.Time += rec.Time;
      }
      EXPECT_EQ(grouped[i].Played, plain.Played) << r.Key.toStdString() << " " << i;
      EXPECT_EQ(grouped[i].Won, plain.Won);
      EXPECT_EQ(grouped[i].Score, plain.Score);
      EXPECT_EQ(grouped[i].Moves, plain.Moves);
      EXPECT_EQ(grouped[i].Time, plain.Time);
    }
  }
  // An invalid reference date yields an all-zero totals record.
  EXPECT_TRUE(score().PeriodTotals(std::vector<QDateTime>{QDateTime()}, "d").front() == records::PeriodTotalsRecord{});
}

TEST_F(GameStatTest, PlayerWiseListsEachListedPlayerOnceAndChoosesTheCurrentOne) {
  // Alice now fills two slots but is listed once.
  data().SetPlayer(4, "Alice");  // a name standing twice is listed once
  QByteArray lines = Line("2026-12-01 10:00:00", "Spider", 1, 1, 1, 1);
  // Bob's file is rewritten with three Spider results, two of them won.
  WriteBytes("Bob", lines + Line("2026-12-01 10:00:00", "Spider", 1, 1, 1, 1) +
                        Line("2026-12-01 10:00:00", "Spider", 1, 1, 1, 0));
  frmGameStat form;
  EXPECT_EQ(ColumnTexts(form.lvPlayer(), 0), (QStringList{"Alice", "Bob"}));
  EXPECT_EQ(form.imcPlayer()->count(), 2);
  EXPECT_EQ(form.imcPlayer()->currentText(), "Alice");
  // Bob: 3 played, 2 won, 1 lost, 3 seconds, 3 moves, score 3; 2 of 3 shows as 67% here, with no
  // decimals.
  EXPECT_EQ(RowTexts(form.lvPlayer()->topLevelItem(1)),
            (QStringList{"Bob", "3", "2", "1", "0:00:03", "3", "3", "67%"}));
  EXPECT_EQ(form.lvPlayer()->topLevelItem(0)->text(7), "50%");
  // Alice's score total is 7; Bob's chart after the choice.
  EXPECT_EQ(ChartRow(form.chPlayer1(), 1), (std::vector<platform::ChartCell>{7.0, 180.0, 102.0}));
  form.imcPlayer()->setCurrentIndex(1);
  EXPECT_EQ(ChartRow(form.chPlayer(), 1), (std::vector<platform::ChartCell>{2.0, 1.0}));
  EXPECT_EQ(ChartLabels(form.chPlayer()), (QStringList{"Won : 2", "Lost : 1"}));
  EXPECT_EQ(ChartRow(form.chPlayer1(), 1), (std::vector<platform::ChartCell>{3.0, 3.0, 3.0}));
}

// Names from a hand-edited settings file: a line feed, a line separator (a stored player with a
// score file). Each is shown on its one line, and its choice still finds its own results.
TEST_F(GameStatTest, NamesWithControlCharactersStayOnTheirLinesAndKeepTheirResults) {
  // This player holds a Unicode line separator and has a score file; the other holds a real line
  // feed.
  const QString separated = u"Line\u2028Sep"_qs;
  data().SetPlayer(2, separated);
  data().SetPlayer(3, "Back\nslash");
  data().SetCurPlayer(separated);
  WriteBytes(separated, Line("2026-12-01 10:00:00", "Spider", 4, 5, 6, 1));
  frmGameStat form;
  // Each control character is shown as escape text, so each name stays on one line.
  EXPECT_EQ(ColumnTexts(form.lvPlayer(), 0),
            (QStringList{"Alice", R"(Line\u2028Sep)", R"(Back\nslash)"}));
  EXPECT_EQ(form.imcPlayer()->itemText(2), R"(Back\nslash)");
  EXPECT_EQ(form.imcPlayer()->currentText(), R"(Line\u2028Sep)");
  // The chart still finds the file under the real name: score 6, moves 5, time 4.
  EXPECT_EQ(ChartRow(form.chPlayer1(), 1), (std::vector<platform::ChartCell>{6.0, 5.0, 4.0}));
  form.imcPlayer()->setCurrentIndex(0);
  // Choosing away and back reloads the separated name's chart: 1 won, 0 lost.
  form.imcPlayer()->setCurrentIndex(1);
  EXPECT_EQ(ChartRow(form.chPlayer(), 1), (std::vector<platform::ChartCell>{1.0, 0.0}));
}

// Two lost Klondike results score -4 and -3; Bob's file is emptied so only these count.
TEST_F(GameStatTest, ANegativeScoreTotalChartsZeroInTheTotalsCharts) {
  WriteBytes("Alice", Line("2026-12-14 09:00:00", "Klondike", 7, 1, -4, 0) +
                          Line("2026-12-14 09:10:00", "Klondike", 5, 1, -3, 0));
  WriteBytes("Bob", QByteArray());
  frmGameStat form;
  EXPECT_EQ(form.lvGeneral()->topLevelItem(4)->text(0), "Total Score : -7");
  // A total of -7 over two games lists -3 per game.
  EXPECT_EQ(form.lvGeneral()->topLevelItem(7)->text(0), "Score Per Game : -3");
  EXPECT_EQ(form.chGen1()->Value(1, 1), 0.0);
  EXPECT_EQ(form.chPlayer1()->Value(1, 1), 0.0);
  // The totals charts show 0 for the negative sum, but the per-result chart keeps -4.
  EXPECT_EQ(form.chGames1()->Value(1, 1), -4.0);
}

TEST_F(GameStatTest, CloseEscAndTheCloseBoxDropTheLoadedResults) {
  // A fresh form is built in each round, so each way of closing starts with results loaded.
  for (int how = 0; how < 3; ++how) {
    frmGameStat form;
    form.show();
    ASSERT_GT(score().ScoreTop(), 0);
    if (how == 0) form.cmdClose()->click();
    if (how == 1) QTest::keyClick(&form, Qt::Key_Escape);
    if (how == 2) form.close();
    EXPECT_FALSE(form.isVisible()) << how;
    EXPECT_EQ(score().ScoreTop(), 0) << how;
  }
}

// The export writes the results the window has loaded and reads no file again: a file changed
// meanwhile changes neither the report nor the window's choices.
TEST_F(GameStatTest, TheExportUsesTheLoadedResultsAndTheChoicesStillWorkOnThem) {
  frmGameStat form;
  std::vector<int> exported;
  // The export action records how many results are loaded when it runs.
  form.SetExportStat([&] { exported.push_back(score().ScoreTop()); });
  // Bob's file is emptied after the form loaded; the export and the choices below must still see
  // his old result.
  WriteBytes("Bob", QByteArray());
  ASSERT_TRUE(form.cmdExport()->isEnabled());
  form.cmdExport()->click();
  EXPECT_EQ(exported, std::vector<int>{5});
  EXPECT_EQ(score().ScoreTop(), 5);
  form.cmGames()->setCurrentIndex(form.cmGames()->findText("Spider"));
  EXPECT_EQ(ChartLabels(form.chGames()), (QStringList{"Won : 1", "Lost : 1"}));
  form.imcPlayer()->setCurrentIndex(1);
  // Row 1 of the player choice is Bob, still charted from the loaded result: 1 won, 0 lost.
  EXPECT_EQ(ChartRow(form.chPlayer(), 1), (std::vector<platform::ChartCell>{1.0, 0.0}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(GameStatTest, ClearKeepsTheShownFiguresAndALaterOpeningShowsZeros) {
  {
    frmGameStat form;
    // answer is what the fixture returns to the next question box: No keeps the files untouched.
    answer = platform::MessageResult::No;
    form.cmdClear()->click();
    EXPECT_FALSE(ReadBytes("Alice").isEmpty());
    answer = platform::MessageResult::Yes;
    form.cmdClear()->click();
    // Three messages are recorded by the end, the third being the notice that everything was
    // cleared.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].text, "Statistics, High Score and Log have been Cleared.");
    EXPECT_TRUE(ReadBytes("Alice").isEmpty());
    // The open form keeps showing what it loaded before the clear.
    EXPECT_EQ(form.lvGeneral()->topLevelItem(0)->text(0), "Games Played : 5");
    form.cmGames()->setCurrentIndex(form.cmGames()->findText("Spider"));
    EXPECT_EQ(ChartLabels(form.chGames()), (QStringList{"Won : 1", "Lost : 1"}));
    form.cmdClose()->click();
  }
  // A form opened after the clear reads the emptied files and shows zeros.
  frmGameStat again;
  EXPECT_EQ(again.lvGeneral()->topLevelItem(0)->text(0), "Games Played : 0");
  EXPECT_EQ(again.lvGeneral()->topLevelItem(12)->text(0), "Winning Percentage : 0%");
  EXPECT_EQ(RowTexts(again.lvGames()->topLevelItem(0)),
            (QStringList{"Klondike", "0", "0", "0", "0:00:00", "0", "0", "0%"}));
}

TEST_F(GameStatTest, DamagedLinesAreToldOnceAndTheGoodOnesCount) {
  // Two good lines around a broken one; the second good line has negative time and moves.
  WriteBytes("Bob", Line("2025-06-01 12:00:00", "Klondike", 100, 30, 5, 1) + "\"broken\r\n" +
                        Line("2025-06-01 12:00:00", "Klondike", -5, -3, 5, 0));
  frmGameStat form;
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, data().ProdName());
  // 4 results for Alice plus Bob's 2 readable ones.
  EXPECT_EQ(form.lvGeneral()->topLevelItem(0)->text(0), "Games Played : 6");
  // A negative time or move count is summed as stored.
  EXPECT_EQ(form.lvGeneral()->topLevelItem(3)->text(0), "Total Moves : 207");
  form.SetExportStat([] {});
  // The export uses the loaded results, so the damage is not reported again.
  form.cmdExport()->click();  // an export tells nothing a second time
  EXPECT_EQ(messages.size(), 1u);
}

// A records window run by RunStoreWindow that closes as soon as it runs, and notes how often
// freed memory had been handed back when it was gone.
class ClosingWindow : public QDialog {
 public:
  explicit ClosingWindow(QWidget* owner) : QDialog(owner) {
    // The accept is queued with zero delay, so it runs only once the dialog's event loop is
    // running.
    QTimer::singleShot(0, this, &QDialog::accept);
  }
  // Notes the count of memory returns at the moment of destruction; -1 means it has not been
  // destroyed yet.
  ~ClosingWindow() override { returnsWhenGone = platform::FreedMemoryReturns(); }
  static inline int returnsWhenGone = -1;
};

// The window's memory is handed back once the window is gone, so every close leaves the
// program as large as it was.
TEST_F(GameStatTest, AStoreWindowHandsItsMemoryBackOnceItIsGone) {
  const int before = platform::FreedMemoryReturns();
  bool prepared = false;
  // RunStoreWindow builds the window, calls the prepare callback, and runs it until it closes.
  recordwindows::RunStoreWindow<ClosingWindow>(nullptr, [&](ClosingWindow&) { prepared = true; });
  EXPECT_TRUE(prepared);
  // While the window was being destroyed, the memory had not yet been handed back.
  EXPECT_EQ(ClosingWindow::returnsWhenGone, before);
  // Exactly one return happens after the window is gone.
  EXPECT_EQ(platform::FreedMemoryReturns(), before + 1);
}

}  // namespace
