// The session statistics window over the session list and the data object's current game.
#include "recordwindows/frmsesstat.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/datetext.h"
#include "tests/records/score_fixture.h"
#include "tests/recordwindows/rowtexts.h"

namespace {

using recordwindows::frmSesStat;

// Each test starts from a session that began at 09:00 with the clock at 10:00 and the C locale, so
// elapsed times and the date labels come out the same on any machine.
class SesStatTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    // Without this the label texts would follow the machine's own locale.
    QLocale::setDefault(QLocale::c());
    start = QDateTime(QDate(2026, 12, 14), QTime(9, 0, 0));
    // Stored as text, so the window must parse it back into the same moment as `start`, which the
    // tests then format with GeneralDateText.
    data().SetSesStartTime("2026-12-14 09:00:00");
    // The session is then exactly one hour old, which shows as "1:00:00".
    SetNow(start.addSecs(3600));  // 10:00
  }
  // A session game ended as the game flow ends one.
  void Ended(const QString& name, std::int64_t number, int time, int moves, int score, std::int16_t won) {
    // EndedGame fills the fixture's `ended` record, which AddSesGame then appends to the session
    // list with `won` as its result (1 for won, 0 for lost in these tests).
    EndedGame(name, core::GameNumber(number), time, moves, score);
    records::oScore->AddSesGame(won, ended);
  }
  // The running game as the main window's timer leaves it.
  void Running(int time, int moves, int score) {
    data().SetCurGName("Spider");
    data().SetCurGNo(core::GameNumber(QStringLiteral("778")));
    // 09:50 is `start` plus 3000 seconds, the value the "Game Started" label is checked against.
    data().SetGameStartTime("2026-12-14 09:50:00");
    data().SetCurTime(time);
    data().SetCurMoves(moves);
    data().SetCurScore(static_cast<std::int16_t>(score));
    // Only with this flag set does the window add the current game as an extra row; the last test
    // shows what happens without it.
    data().SetGameRunning(true);
  }
  QDateTime start;
};

// Shows the defaults on an empty session: all counts and totals at 0, both lists empty, and the
// elapsed time taken from the session start to now.
TEST_F(SesStatTest, NothingPlayedAndNothingRunning) {
  frmSesStat form;
  EXPECT_EQ(form.windowTitle(), "Session Statistics");
  EXPECT_EQ(form.SSTab1()->currentIndex(), 0);
  EXPECT_EQ(form.SSTab1()->tabText(1), "Session Details");
  EXPECT_EQ(form.lblSesStarted()->text(),
            "Started : " + core::GeneralDateText(start));
  EXPECT_EQ(form.lblSesPlayed()->text(), "Games Played : 0");
  EXPECT_EQ(form.lblSesWon()->text(), "Games Won : 0");
  EXPECT_EQ(form.lblsesScore()->text(), "Total Score : 0");
  EXPECT_EQ(form.lblSesElapsedTime()->text(), "Time Elapsed : 1:00:00");
  EXPECT_EQ(form.lvSession()->topLevelItemCount(), 0);
  EXPECT_EQ(form.lvSesChart()->topLevelItemCount(), 0);
  // The summary chart's rows and columns are counted from 1 here; column 1 counts the won games
  // and column 2 the lost ones.
  EXPECT_EQ(form.chSummary()->Value(1, 1), 0.0);
  EXPECT_EQ(form.chSummary()->Value(1, 2), 0.0);
  EXPECT_EQ(form.chSummary()->ColumnLabel(1), "Won : 0");
  // Even with nothing played the chart keeps one row, and that row has no values (nullopt) rather
  // than zeros.
  ASSERT_EQ(form.chChart()->RowCount(), 1);
  EXPECT_EQ(form.chChart()->Value(1, 1), std::nullopt);
  EXPECT_EQ(form.chChart()->ColumnLabel(3), "Time");
  // Refreshing with nothing played or running leaves that row empty.
  form.cmdRefresh()->click();
  EXPECT_EQ(form.chChart()->Value(1, 1), std::nullopt);
  // The window's own 500 ms timer is running from construction, and Timer1_Timer is what it calls
  // on each tick.
  EXPECT_TRUE(form.Timer1().isActive());
  EXPECT_EQ(form.Timer1().interval(), 500);
}

// Two finished games plus a running one. Only the finished games count in the session totals:
// Played 2, score 26 + (-104) = -78, moves 187 + 240 = 427. The running game's 12 and 33 are left
// out.
TEST_F(SesStatTest, FinishedGamesThenTheRunningOneAsTheLastRow) {
  Ended("Klondike", 482, 412, 187, 26, 1);
  Ended("Spider", 12, 905, 240, -104, 0);
  Running(75, 33, 12);
  frmSesStat form;
  EXPECT_EQ(form.lblSesPlayed()->text(), "Games Played : 2");
  EXPECT_EQ(form.lblSesWon()->text(), "Games Won : 1");
  EXPECT_EQ(form.lblSesLost()->text(), "Games Lost : 1");
  EXPECT_EQ(form.lblsesScore()->text(), "Total Score : -78");
  EXPECT_EQ(form.lblSesMoves()->text(), "Total Moves : 427");
  // The game labels describe the running game, whose start is `start` plus 3000 s (09:50).
  EXPECT_EQ(form.lblGameStarted()->text(), "Game Started : " + core::GeneralDateText(start.addSecs(3000)));
  EXPECT_EQ(form.lblGameName()->text(), "Game : Spider");
  EXPECT_EQ(form.lblGameNo()->text(), "Game Number : 778");
  EXPECT_EQ(form.lblPlayer()->text(), "Player Name : Alice");
  EXPECT_EQ(form.lblGameScore()->text(), "Score : 12");
  EXPECT_EQ(form.lblGameMoves()->text(), "Moves : 33");
  EXPECT_EQ(form.lblGameTime()->text(), "Time Elapsed : 0:01:15");

  QTreeWidget* session = form.lvSession();
  ASSERT_EQ(session->topLevelItemCount(), 3);
  // Times are shown as h:mm:ss. Here 412 s becomes 0:06:52, 905 s becomes 0:15:05 and 75 s becomes
  // 0:01:15. The columns run name, number, player, time, moves, result, score.
  EXPECT_EQ(RowTexts(session->topLevelItem(0)),
            (QStringList{"Klondike", "482", "Alice", "0:06:52", "187", "Won", "26"}));
  EXPECT_EQ(RowTexts(session->topLevelItem(1)),
            (QStringList{"Spider", "12", "Alice", "0:15:05", "240", "Lost", "-104"}));
  QTreeWidgetItem* running = session->topLevelItem(2);
  EXPECT_EQ(RowTexts(running), (QStringList{"Spider", "778", "Alice", "0:01:15", "33", "Running", "12"}));
  // The running row is drawn in dark red (120, 0, 0) in all seven columns, and the finished rows
  // are not, so it stands apart from them.
  for (int c = 0; c < 7; ++c) EXPECT_EQ(running->foreground(c).color(), QColor(120, 0, 0)) << c;
  EXPECT_NE(session->topLevelItem(0)->foreground(0).color(), QColor(120, 0, 0));
  // Chart-list rows run index (from 1), time, moves, score; the running game is number 3.
  EXPECT_EQ(RowTexts(form.lvSesChart()->topLevelItem(2)), (QStringList{"3", "0:01:15", "33", "12"}));
  EXPECT_EQ(form.lvSesChart()->topLevelItem(2)->foreground(3).color(), QColor(120, 0, 0));

  EXPECT_EQ(form.chSummary()->ColumnLabel(2), "Lost : 1");
  ASSERT_EQ(form.chChart()->RowCount(), 3);
  // Chart values are indexed (row, column): column 1 holds the score and column 3 the time. Row 2
  // is the lost Spider game, and row 3 is the running game at 75 s.
  EXPECT_EQ(form.chChart()->Value(2, 1), -104.0);
  EXPECT_EQ(form.chChart()->Value(3, 3), 75.0);
}

// A name from a hand-edited settings file holding a line feed, and a typed game number holding
// a tab, each shown on its one line.
TEST_F(SesStatTest, NamesWithControlCharactersStayOnTheirLines) {
  // Control characters are shown escaped, so the line feed appears as the two characters backslash
  // and n, and the tab as backslash and t.
  data().SetCurPlayer("Back\nslash");
  Ended("Klondike", 482, 412, 187, 26, 1);
  Running(75, 33, 12);
  data().SetCurGNo(core::GameNumber(QStringLiteral("7\tx")));
  frmSesStat form;
  EXPECT_EQ(form.lblPlayer()->text(), R"(Player Name : Back\nslash)");
  EXPECT_EQ(form.lblGameNo()->text(), R"(Game Number : 7\tx)");
  // Both the finished row and the running row carry the current player's name.
  for (int row = 0; row < 2; ++row)
    EXPECT_EQ(form.lvSession()->topLevelItem(row)->text(2), R"(Back\nslash)") << row;
  // With one finished game, the running game is row 1, and its number is escaped the same way.
  EXPECT_EQ(form.lvSession()->topLevelItem(1)->text(1), R"(7\tx)");
}

// A tick takes the running game's time and score from the data object, but the moves column and
// label stay at 33 even though the data holds 40. The chart only changes when Refresh is pressed.
TEST_F(SesStatTest, TicksMoveTimeAndScoreNotMovesAndRefreshChartsTheLatest) {
  Ended("Klondike", 482, 412, 187, 26, 1);
  Running(75, 33, 12);
  frmSesStat form;
  // The main window's timer moves the game on.
  data().SetCurTime(80);
  data().SetCurMoves(40);
  data().SetCurScore(9);
  // Now is 10:00:05, five seconds after the first check, so the session time becomes 1:00:05.
  SetNow(start.addSecs(3605));
  form.Timer1_Timer();
  EXPECT_EQ(form.lblSesElapsedTime()->text(), "Time Elapsed : 1:00:05");
  EXPECT_EQ(RowTexts(form.lvSession()->topLevelItem(1)),
            (QStringList{"Spider", "778", "Alice", "0:01:20", "33", "Running", "9"}));
  EXPECT_EQ(RowTexts(form.lvSesChart()->topLevelItem(1)), (QStringList{"2", "0:01:20", "33", "9"}));
  EXPECT_EQ(form.lblGameScore()->text(), "Score : 9");
  EXPECT_EQ(form.lblGameTime()->text(), "Time Elapsed : 0:01:20");
  EXPECT_EQ(form.lblGameMoves()->text(), "Moves : 33");
  // After the tick the chart still holds the 75 s it was built with.
  EXPECT_EQ(form.chChart()->Value(2, 3), 75.0);  // the chart waits for "Refresh Chart"

  // Refresh reads all three current values, including the 40 moves that the tick left out.
  form.cmdRefresh()->click();
  EXPECT_EQ(form.chChart()->Value(2, 1), 9.0);
  EXPECT_EQ(form.chChart()->Value(2, 2), 40.0);
  EXPECT_EQ(form.chChart()->Value(2, 3), 80.0);
  // Each later Refresh reads the data again, and the finished game's row keeps its stored 412 s.
  data().SetCurTime(90);
  form.cmdRefresh()->click();
  EXPECT_EQ(form.chChart()->Value(2, 3), 90.0);
  EXPECT_EQ(form.chChart()->Value(1, 3), 412.0);
  EXPECT_EQ(form.chChart()->ColumnLabel(1), "Score");
  EXPECT_EQ(form.chChart()->ColumnLabel(3), "Time");
  // Closing the window leaves the session list's count at 1.
  form.cmdClose()->click();
  EXPECT_EQ(records::oScore->SesTop(), 1);
}

// With no game running, the game labels keep describing the last finished game. The list shows
// only that game, and the chart gets a second row with no values.
TEST_F(SesStatTest, WithoutAGameTheLabelsKeepTheLastGameAndTicksChangeOnlyTheSessionTime) {
  Ended("Klondike", 482, 412, 187, 26, 1);
  data().SetGameRunning(false);
  frmSesStat form;
  EXPECT_EQ(form.lblGameName()->text(), "Game : Klondike");
  EXPECT_EQ(form.lblGameTime()->text(), "Time Elapsed : 0:06:52");
  EXPECT_EQ(form.lvSession()->topLevelItemCount(), 1);
  ASSERT_EQ(form.chChart()->RowCount(), 2);
  EXPECT_EQ(form.chChart()->Value(2, 1), std::nullopt);
  // While no game is running, a changed current time reaches neither the labels nor the chart, not
  // even after a tick and a Refresh.
  data().SetCurTime(999);
  form.Timer1_Timer();
  form.cmdRefresh()->click();
  EXPECT_EQ(form.lblGameTime()->text(), "Time Elapsed : 0:06:52");
  EXPECT_EQ(form.chChart()->Value(2, 3), std::nullopt);
}

// A clock set before the session start shows 0:00:00, not a negative time. Hours are not wrapped
// at 24, so 61 hours shows as 61:00:00.
TEST_F(SesStatTest, AClockSetBackGivesNoSessionTime) {
  SetNow(start.addSecs(-120));
  frmSesStat form;
  EXPECT_EQ(form.lblSesElapsedTime()->text(), "Time Elapsed : 0:00:00");
  SetNow(start.addSecs(61 * 3600));
  form.Timer1_Timer();
  EXPECT_EQ(form.lblSesElapsedTime()->text(), "Time Elapsed : 61:00:00");
}

}  // namespace
