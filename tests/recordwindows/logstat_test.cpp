// The log statistics window over a small hand-made history: its choices, the rows each choice
// lists, the rows' texts and every way out.
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTableView>

#include "recordwindows/frmlogstat.h"
#include "records/logfilter.h"
#include "records/logmodel.h"
#include "tests/records/score_fixture.h"

namespace {

using core::DateStamp;

// InLogDateRange compares each date with `today` (14 March 2026). "t" keeps the whole of today.
// "Nd" keeps from midnight N days back (3d from the 11th, 7d from the 7th, 30d from 12 February).
// "Nm" keeps from the first of the month N months back (3m from 1 December, 5m from 1 October). A
// future date, an unreadable one or an unknown key such as "x" is kept only by the empty key.
TEST(LogDateRange, CountsCalendarDaysAndMonthBoundariesBackFromToday) {
  const QDate today(2026, 3, 14);
  auto at = [](int y, int m, int d, int h = 12, int mi = 0, int s = 0) {
    return DateStamp(QDate(y, m, d), QTime(h, mi, s));
  };
  struct Case {
    DateStamp date;
    const char* key;
    bool listed;
  };
  const Case cases[] = {
      {at(2026, 3, 14, 0, 0, 1), "t", true},       {at(2026, 3, 14, 23, 59, 59), "t", true},
      {at(2026, 3, 13, 23, 59, 59), "t", false},   {at(2026, 3, 11, 0, 0, 0), "3d", true},
      {at(2026, 3, 10, 23, 59, 59), "3d", false},  {at(2026, 3, 7), "7d", true},
      {at(2026, 3, 6), "7d", false},               {at(2026, 2, 12), "30d", true},
      {at(2026, 2, 11), "30d", false},             {at(2025, 12, 1, 0, 0, 0), "3m", true},
      {at(2025, 11, 30, 23, 59, 59), "3m", false}, {at(2025, 10, 1), "5m", true},
      {at(2025, 9, 30), "5m", false},              {at(2026, 3, 15, 0, 0, 0), "t", false},
      {at(2026, 3, 15), "5m", false},              {at(2026, 3, 15), "", true},
      {DateStamp::Unreadable(), "30d", false},     {DateStamp::Unreadable(), "", true},
      {at(2026, 3, 14), "x", false},
  };
  // On a failure the message names the date text and the key of the case that failed.
  for (const Case& c : cases)
    EXPECT_EQ(records::InLogDateRange(c.date, c.key, today), c.listed)
        << core::DateText(c.date).toStdString() << " " << c.key;
}

// The history spans four players: Alice, with five records, plus "bob" and "Bob", which differ
// only in letter case, and a player literally named "All Players". That last name is the same text
// as the first entry of the player choice.
class LogStatTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    SetNow(QDateTime(QDate(2026, 3, 14), QTime(12, 0, 0)));
    // With a UK locale, dates are shown as dd/MM/yyyy.
    score().SetLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    data().SetGames("Family", {{"Spider", 0}, {"Klondike", 0}, {"aces", 0}});
    data().SetPlayer(2, "bob");
    data().SetPlayer(3, "Bob");
    data().SetPlayer(4, "All Players");
    // Positions in load order: Alice 1 to 5, bob 6 and 7, Bob 8, "All Players" 9.
    WriteBytes("Alice",
               "\"2026-03-14 00:00:01\",\"Klondike\",1,61,10,5,1\r\n"
               "\"2026-03-14 23:59:59\",\"Spider\",2,62,11,-6,0\r\n"
               "\"2026-03-11 10:00:00\",\"Klondike\",3,63,12,7,0\r\n"
               "\"2026-03-15 09:00:00\",\"Klondike\",4,64,13,8,0\r\n"
               "\"garbage\",\"Spider\",\"778\",220000,14,9,1\r\n");
    WriteBytes("bob",
               "\"2026-03-10 10:00:00\",\"Klondike\",6,66,15,10,0\r\n"
               "\"2025-12-01 10:00:00\",\"Spider\",7,67,16,11,1\r\n");
    WriteBytes("Bob", "\"2025-11-30 10:00:00\",\"Klondike\",8,68,17,12,0\r\n");
    WriteBytes("All Players", "\"2026-03-13 10:00:00\",\"Spider\",9,69,18,13,1\r\n");
    // The window is built only after every file is written; it reads them when Form_Load runs.
    window = std::make_unique<recordwindows::frmLogStat>();
  }
  // The window is destroyed before the base fixture tears down its data.
  void TearDown() override {
    window.reset();
    ScoreTest::TearDown();
  }

  QString Cell(int row, int column) const {
    return window->Model().index(row, column).data().toString();
  }
  // Picks an entry the way a click does.
  static void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  static QStringList Texts(const QComboBox* box) {
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
  }

  std::unique_ptr<recordwindows::frmLogStat> window;
};

// Opening fills the three choices. Players come in slot order after the leading "All Players", so
// that name appears twice. Games are sorted without regard to case after " All Games". "Show All"
// is selected. All nine records are listed in load order, and the unreadable date raises no
// message.
TEST_F(LogStatTest, OpeningFillsTheChoicesAndListsEveryResultInLoadOrder) {
  window->Form_Load();
  EXPECT_EQ(window->windowTitle(), "Log Statistics");
  EXPECT_EQ(window->size(), QSize(586, 392));
  EXPECT_EQ(window->lvLog()->geometry(), QRect(8, 40, 569, 313));
  EXPECT_EQ(window->cmdClose()->text(), "Close");
  EXPECT_EQ(Texts(window->imcPlayer()), QStringList({"All Players", "Alice", "bob", "Bob", "All Players"}));
  EXPECT_FALSE(window->imcPlayer()->itemIcon(1).isNull());
  // The leading space of " All Games" is part of the expected text.
  EXPECT_EQ(Texts(window->cmGames()), QStringList({" All Games", "aces", "Klondike", "Spider"}));
  EXPECT_EQ(Texts(window->imcDate()),
            QStringList({"Show Today", "Last 3 Days", "Last 7 Days", "Last 30 Days",
                         "Last 3 Months", "Last 5 Months", "Show All"}));
  // Each date entry carries its range key as item data. "Show All" carries none, which the range
  // test shows acts as the empty key that keeps everything.
  EXPECT_EQ(window->imcDate()->itemData(4).toString(), "3m");
  EXPECT_FALSE(window->imcDate()->itemData(6).isValid());
  for (const QComboBox* box : {window->imcPlayer(), window->cmGames(), window->imcDate()})
    EXPECT_FALSE(box->isEditable());
  EXPECT_EQ(window->imcPlayer()->currentIndex(), 0);
  EXPECT_EQ(window->cmGames()->currentIndex(), 0);
  EXPECT_EQ(window->imcDate()->currentText(), "Show All");
  EXPECT_EQ(window->Model().Positions(), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(window->lvLog()->model()->rowCount(), 9);
  EXPECT_TRUE(messages.empty());
}


// A stored player whose name holds a line separator: shown on one line in the choice and the
// list, and the choice still lists that player's results.
TEST_F(LogStatTest, ANameWithALineSeparatorStaysOnItsLineAndFiltersItsResults) {
  // The list shows the name with its separator escaped, but filtering must match the stored name
  // with the real U+2028 in it.
  const QString separated = u"Line\u2028Sep"_qs;
  data().SetPlayer(5, separated);
  WriteBytes(separated, "\"2026-03-12 10:00:00\",\"Spider\",\"7\tx\",70,19,14,1\r\n");
  window = std::make_unique<recordwindows::frmLogStat>();
  window->Form_Load();
  ASSERT_EQ(window->imcPlayer()->count(), 6);
  EXPECT_EQ(window->imcPlayer()->itemText(5), R"(Line\u2028Sep)");
  // Choice 5 is the sixth entry: "All Players" first, then the five stored players.
  Choose(window->imcPlayer(), 5);
  ASSERT_EQ(window->Model().rowCount(), 1);
  EXPECT_EQ(Cell(0, records::LogModel::Player), R"(Line\u2028Sep)");
  EXPECT_EQ(Cell(0, records::LogModel::GameNumber), R"(7\tx)");
}
// Each case sets all three choices, so none is carried over from the case before. For example,
// "Last 3 Days" keeps records 1 and 2 (the 14th), 3 (the 11th) and 9 (the 13th). Record 4, dated
// the 15th, is in the future, so it only appears under "Show All".
TEST_F(LogStatTest, EachChoiceRefillsFromTheLoadedResultsInLoadOrder) {
  window->Form_Load();
  struct Case {
    int player;  // entry of imcPlayer
    int game;    // entry of cmGames: 0 all, 2 Klondike, 3 Spider
    int date;    // entry of imcDate: 0 today ... 6 all
    std::vector<int> rows;
  };
  // Entry 4 selects only the player stored under the name "All Players", not every player as entry
  // 0 does.
  const Case cases[] = {
      {0, 0, 0, {1, 2}},
      {0, 0, 1, {1, 2, 3, 9}},
      {0, 0, 2, {1, 2, 3, 6, 9}},
      {0, 0, 4, {1, 2, 3, 6, 7, 9}},
      {0, 0, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {2, 0, 6, {6, 7}},         // "bob"
      {3, 0, 6, {8}},            // "Bob"
      {4, 0, 6, {9}},            // the player named "All Players", alone
      {0, 2, 6, {1, 3, 4, 6, 8}},
      {1, 3, 6, {2, 5}},         // future and unreadable dates only under "Show All"
      {1, 3, 3, {2}},
      {2, 0, 4, {6, 7}},
      {0, 1, 6, {}},             // a game never played
      {0, 0, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    Choose(window->imcPlayer(), c.player);
    Choose(window->cmGames(), c.game);
    Choose(window->imcDate(), c.date);
    EXPECT_EQ(window->Model().Positions(), c.rows)
        << c.player << " " << c.game << " " << c.date;
    EXPECT_EQ(window->lvLog()->model()->rowCount(), int(c.rows.size()));
  }
}

// Row 0 shows Alice's first record. The score 5 and moves 10 swap order from the file, the 61 s
// become 0:01:01, and the won flag 1 becomes "Won". Row 4 has an unreadable date, shown empty, and
// 220000 s shown as 61:06:40.
TEST_F(LogStatTest, RowsShowTheirRecordsTextsAndPicture) {
  window->Form_Load();
  using C = records::LogModel;
  EXPECT_EQ(window->Model().headerData(C::GameNumber, Qt::Horizontal, Qt::DisplayRole), "Game Number");
  const QStringList first = {"14/03/2026", "Alice", "Klondike", "5", "0:01:01", "10", "Won", "1"};
  const QStringList unreadable = {"", "Alice", "Spider", "9", "61:06:40", "14", "Won", "778"};
  for (int c = 0; c < C::ColumnCount; ++c) {
    EXPECT_EQ(Cell(0, c), first[c]) << c;
    EXPECT_EQ(Cell(4, c), unreadable[c]) << c;
  }
  // A won flag of 0 is shown as "Lost".
  EXPECT_EQ(Cell(1, C::Score), "-6");
  EXPECT_EQ(Cell(1, C::Status), "Lost");
  // Every row gets a picture in its first column.
  for (int row = 0; row < 9; ++row)
    EXPECT_FALSE(window->Model().index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
}

// Pressing Esc, clicking Close and calling close() must each hide the window and drop the nine
// loaded results (ScoreTop back to 0) and empty the model.
TEST_F(LogStatTest, EveryWayOutDropsTheLoadedResults) {
  const std::vector<std::pair<const char*, std::function<void(recordwindows::frmLogStat&)>>> ways = {
      {"Esc", [](recordwindows::frmLogStat& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"Close", [](recordwindows::frmLogStat& w) { w.cmdClose()->click(); }},
      {"close box", [](recordwindows::frmLogStat& w) { w.close(); }},
  };
  for (const auto& [name, leave] : ways) {
    recordwindows::frmLogStat w;
    w.Form_Load();
    w.show();
    ASSERT_EQ(score().ScoreTop(), 9) << name;
    leave(w);
    EXPECT_FALSE(w.isVisible()) << name;
    EXPECT_EQ(score().ScoreTop(), 0) << name;
    EXPECT_EQ(w.Model().rowCount(), 0) << name;
  }
}

TEST_F(LogStatTest, ADamagedLineIsToldOnceAndTheGoodLinesListed) {
  // Bob's file gets a second line that is not a record.
  WriteBytes("Bob", "\"2025-11-30 10:00:00\",\"Klondike\",8,68,17,12,0\r\nnot a record\r\n");
  window->Form_Load();
  // The damaged line is reported in a single message titled with the product name, and the other
  // nine records are still listed.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Deckmoor 2004 11.0");
  EXPECT_EQ(window->Model().rowCount(), 9);
  // Choosing a new date range adds no second message about the same line.
  Choose(window->imcDate(), 0);
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
