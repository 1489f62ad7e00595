// The high-score window over score files written by hand: its layout, which ranking fills which
// list, the cells, the choices, and the one load and drop of the results.
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "core/datetext.h"
#include "platform/twips.h"
#include "recordwindows/frmhighscore.h"
#include "tests/records/score_fixture.h"

namespace {

using recordwindows::frmHighScore;

// Fields run date, game, number, time, moves, score, won; number and date are raw bytes, so tests
// can write quoted, long or unreadable values.
QByteArray Line(const char* game, int time, int moves, int score, int won,
                const QByteArray& number = "7", const QByteArray& date = "2026-12-01 10:00:00") {
  return '"' + date + "\",\"" + QByteArray(game) + "\"," + number + ',' + QByteArray::number(time) + ',' +
         QByteArray::number(moves) + ',' + QByteArray::number(score) + ',' + QByteArray::number(won) + "\r\n";
}

// Every cell of every top-level row, for whole-list comparisons.
QList<QStringList> Rows(const QTreeWidget* lv) {
  QList<QStringList> rows;
  for (int i = 0; i < lv->topLevelItemCount(); ++i) {
    QStringList cells;
    for (int c = 0; c < lv->columnCount(); ++c) cells << lv->topLevelItem(i)->text(c);
    rows << cells;
  }
  return rows;
}

QStringList Headers(const QTreeWidget* lv) {
  QStringList h;
  for (int c = 0; c < lv->columnCount(); ++c) h << lv->headerItem()->text(c);
  return h;
}

QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// The columns drawn bold and dark red in every row; -1 when the rows disagree.
int KeyColumn(const QTreeWidget* lv) {
  // -2 means no row has been seen yet, so an empty list returns -2.
  int key = -2;
  for (int i = 0; i < lv->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = lv->topLevelItem(i);
    int mine = -1;
    for (int c = 0; c < lv->columnCount(); ++c) {
      const bool marked = row->font(c).bold() && row->foreground(c).color() == QColor(128, 0, 0);
      // A second marked column in the same row makes the row's value -3, which no single column
      // can match.
      if (marked) mine = mine == -1 ? c : -3;
    }
    if (key != -2 && mine != key) return -1;
    key = mine;
  }
  return key;
}

// Three SetGames calls build the registry whose order fills the game choice: Baker's Dozen,
// Klondike, Whitehead, Spider.
class HighScoreTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    data().SetGames("Baker's Dozen", {{"Baker's Dozen", 0}});
    data().SetGames("Klondike", {{"Klondike", 1}, {"Whitehead", 0}});
    data().SetGames("Spider", {{"Spider", 1}});
    data().SetPlayer(2, "Bob");
  }
  void TearDown() override {
    // The window is destroyed before the base teardown, while the fixture's store still exists.
    dialog.reset();
    ScoreTest::TearDown();
  }
  // Replacing the dialog destroys any window a test opened earlier; Load must run before show so
  // the lists are filled.
  frmHighScore& Open() {
    dialog = std::make_unique<frmHighScore>();
    dialog->Load();
    dialog->show();
    return *dialog;
  }
  std::unique_ptr<frmHighScore> dialog;
};

TEST_F(HighScoreTest, TheWindowsFrameTabsAndColumns) {
  frmHighScore& f = Open();
  EXPECT_EQ(f.windowTitle(), "High Score");
  EXPECT_EQ(f.size(), platform::TwipsSize(8895, 5925));
  // Equal minimum and maximum sizes make the window fixed in size.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_FALSE(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(f.cmdClose()->text(), "Close");
  EXPECT_EQ(f.cmdClose()->geometry(), platform::Twips(7800, 5400, 975, 375));
  EXPECT_EQ(f.SSTab1()->geometry(), platform::Twips(120, 120, 8655, 5175));
  ASSERT_EQ(f.SSTab1()->count(), 4);
  QStringList tabs;
  for (int i = 0; i < 4; ++i) tabs << f.SSTab1()->tabText(i);
  EXPECT_EQ(tabs, QStringList({"Top Score", "Game-wise", "Player-wise", "Finished Games"}));
  EXPECT_EQ(f.SSTab1()->currentIndex(), 0);
  const QStringList rest = {"Score", "Time", "Moves", "Status", "Date", "Game No."};
  EXPECT_EQ(Headers(f.lvTop()), QStringList({"Game", "Player"}) + rest);
  EXPECT_EQ(Headers(f.lvGames()), QStringList({"S No.", "Player"}) + rest);
  EXPECT_EQ(Headers(f.lvPlayer()), QStringList({"S No.", "Game"}) + rest);
  EXPECT_EQ(Headers(f.lvFin()),
            QStringList({"S No.", "Game", "Player", "Score", "Time", "Moves", "Date", "Game No."}));
  EXPECT_EQ(Items(f.imcFin()), QStringList({"Score", "Moves", "Time"}));

  // Places count from the tab control's corner, its strip included; every page shows all of its
  // controls, and the lists end 240 twips above the tab control's lower edge.
  struct Placed {
    QWidget* control;
    QRect inTab;
  };
  // Each tab is made current in turn and events are processed so its controls become visible;
  // hidden controls are skipped.
  for (int tab = 0; tab < 4; ++tab) {
    f.SSTab1()->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    for (const Placed& p : {Placed{f.lvTop(), platform::Twips(120, 480, 8415, 4455)},
                            Placed{f.imcGames(), platform::Twips(120, 480, 2535, 330)},
                            Placed{f.lvGames(), platform::Twips(120, 960, 8415, 3975)},
                            Placed{f.imcPlayer(), platform::Twips(120, 480, 2535, 330)},
                            Placed{f.lvPlayer(), platform::Twips(120, 960, 8415, 3975)},
                            Placed{f.imcFin(), platform::Twips(120, 480, 2535, 330)},
                            Placed{f.lvFin(), platform::Twips(120, 960, 8415, 3975)}}) {
      if (!p.control->isVisible()) continue;
      // The place is measured from the tab control's corner, so the tab strip counts in it.
      const QRect inTab(p.control->mapTo(f.SSTab1(), QPoint(0, 0)), p.control->size());
      EXPECT_EQ(inTab, p.inTab) << p.control->objectName().toStdString();
      EXPECT_TRUE(p.control->parentWidget()->rect().contains(p.control->geometry()))
          << p.control->objectName().toStdString() << " is clipped";
    }
  }
  // The gap below lvTop is 240 twips, converted to pixels with the shared ratio.
  EXPECT_EQ(f.SSTab1()->height() - (f.lvTop()->mapTo(f.SSTab1(), QPoint(0, 0)).y() + f.lvTop()->height()),
            240 / platform::kTwipsPerPixel);
}

TEST_F(HighScoreTest, EachListShowsItsRankingWithTheKeyColumnMarked) {
  data().SetCurGName("Spider");
  // Alice has three won Spider results (80, 70, -3) and two lost Klondike ones (90, 0); Bob has a
  // lost Spider 85 and a won Whitehead 10.
  WriteBytes("Alice", Line("Spider", 60, 10, 80, 1) + Line("Klondike", 50, 30, 90, 0) +
                          Line("Spider", 40, 20, 70, 1) + Line("Spider", 30, 40, -3, 1) +
                          Line("Klondike", 20, 50, 0, 0));
  WriteBytes("Bob", Line("Spider", 10, 60, 85, 0) + Line("Whitehead", 5, 70, 10, 1));
  frmHighScore& f = Open();
  EXPECT_TRUE(messages.empty());
  auto column = [](const QTreeWidget* lv, int c) {
    QStringList v;
    for (const QStringList& row : Rows(lv)) v << row[c];
    return v;
  };
  // The top list runs from the highest score down (90, 85, 80, 70, 10); the 0 and -3 results are
  // not listed.
  EXPECT_EQ(column(f.lvTop(), 0), QStringList({"Klondike", "Spider", "Spider", "Spider", "Whitehead"}));
  EXPECT_EQ(column(f.lvTop(), 2), QStringList({"90", "85", "80", "70", "10"}));
  EXPECT_EQ(column(f.lvTop(), 1), QStringList({"Alice", "Bob", "Alice", "Alice", "Bob"}));
  EXPECT_EQ(KeyColumn(f.lvTop()), 2);

  EXPECT_EQ(f.imcGames()->currentText(), "Spider");
  EXPECT_EQ(Items(f.imcGames()), QStringList({"Baker's Dozen", "Klondike", "Whitehead", "Spider"}));
  EXPECT_EQ(column(f.lvGames(), 0), QStringList({"1", "2", "3"}));
  // Spider's list: Bob's 85, then Alice's 80 and 70, numbered from 1.
  EXPECT_EQ(column(f.lvGames(), 1), QStringList({"Bob", "Alice", "Alice"}));
  EXPECT_EQ(KeyColumn(f.lvGames()), 2);

  EXPECT_EQ(f.imcPlayer()->currentText(), "Alice");
  EXPECT_EQ(column(f.lvPlayer(), 1), QStringList({"Klondike", "Spider", "Spider"}));
  EXPECT_EQ(KeyColumn(f.lvPlayer()), 2);

  EXPECT_EQ(f.imcFin()->currentText(), "Score");
  // Finished games ranked by score: the won 80, 70 and 10; the won -3 is left out.
  EXPECT_EQ(column(f.lvFin(), 3), QStringList({"80", "70", "10"}));
  EXPECT_EQ(KeyColumn(f.lvFin()), 3);

  for (QTreeWidget* lv : {f.lvTop(), f.lvGames(), f.lvPlayer(), f.lvFin()})
    for (int i = 0; i < lv->topLevelItemCount(); ++i) EXPECT_FALSE(lv->topLevelItem(i)->icon(0).isNull());
  for (QComboBox* box : {f.imcGames(), f.imcPlayer(), f.imcFin()}) EXPECT_FALSE(box->itemIcon(0).isNull());

  // "Moves", then "Time", by keys and by mouse: the key column follows, the other lists keep
  // their rows although the store's one list of slots was refilled.
  const auto top = Rows(f.lvTop()), games = Rows(f.lvGames()), players = Rows(f.lvPlayer());
  f.imcFin()->setFocus();
  QTest::keyClick(f.imcFin(), Qt::Key_Down);
  // By moves, all four won games are listed from fewest up, including the -3 game's 40 moves.
  EXPECT_EQ(column(f.lvFin(), 5), QStringList({"10", "20", "40", "70"}));
  EXPECT_EQ(KeyColumn(f.lvFin()), 5);
  f.imcFin()->setCurrentIndex(2);
  // By time, also from fewest up: 5, 30, 40 and 60 seconds.
  EXPECT_EQ(column(f.lvFin(), 4), QStringList({"0:00:05", "0:00:30", "0:00:40", "0:01:00"}));
  EXPECT_EQ(KeyColumn(f.lvFin()), 4);
  EXPECT_EQ(Rows(f.lvTop()), top);
  EXPECT_EQ(Rows(f.lvGames()), games);
  EXPECT_EQ(Rows(f.lvPlayer()), players);

  f.imcGames()->setCurrentIndex(f.imcGames()->findText("Klondike"));
  // Klondike's only listed result is the lost 90.
  EXPECT_EQ(column(f.lvGames(), 2), QStringList({"90"}));
  f.imcPlayer()->setCurrentIndex(f.imcPlayer()->findText("Bob"));
  EXPECT_EQ(column(f.lvPlayer(), 1), QStringList({"Spider", "Whitehead"}));
  EXPECT_EQ(Rows(f.lvTop()), top);
}

TEST_F(HighScoreTest, CellsShowDurationsNumbersAsGivenAndTheLocalesShortDate) {
  // The first line's 219600 seconds show as 61:00:00, so hours do not wrap at 24; its 15-digit
  // number is kept as given.
  WriteBytes("Alice", Line("Klondike", 219600, 140, 33, 1, "123456789012345") +
                          Line("Klondike", -20, 9, 20, 2, "\"778\"", "2026-03-04 23:59:59"));
  // Both locales run so the date text is proven to follow the score locale.
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
    score().SetLocale(locale);
    frmHighScore& f = Open();
    const QList<QStringList> rows = Rows(f.lvTop());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringList({"Klondike", "Alice", "33", "61:00:00", "140", "Won",
                                    core::ShortDateText(QDate(2026, 12, 1), locale), "123456789012345"}));
    EXPECT_EQ(rows[1], QStringList({"Klondike", "Alice", "20", "0:00:00", "9", "Lost",
                                    core::ShortDateText(QDate(2026, 3, 4), locale), "778"}));
    EXPECT_FALSE(rows[1][6].contains(':')) << "no time of day";
    EXPECT_TRUE(rows[1][6].contains("2026"));
    // An odd flag wins for the score ranking of won games, not for moves or time.
    EXPECT_EQ(f.lvFin()->topLevelItemCount(), 2);
    f.imcFin()->setCurrentIndex(1);
    EXPECT_EQ(f.lvFin()->topLevelItemCount(), 1);
    dialog.reset();
  }
  // The two locales must format the date differently, or the loop above would prove nothing.
  EXPECT_NE(core::ShortDateText(QDate(2026, 3, 4), QLocale(QLocale::English, QLocale::UnitedStates)),
            core::ShortDateText(QDate(2026, 3, 4), QLocale(QLocale::German, QLocale::Germany)));
}

TEST_F(HighScoreTest, CloseCloseBoxAndEscapeDropTheResultsOnce) {
  WriteBytes("Alice", Line("Klondike", 60, 10, 80, 1));
  enum Way { Button, CloseBox, Escape };
  for (Way way : {Button, CloseBox, Escape}) {
    frmHighScore& f = Open();
    ASSERT_EQ(score().ScoreTop(), 1);
    if (way == Button) f.cmdClose()->click();
    if (way == CloseBox) f.close();
    if (way == Escape) QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible()) << way;
    EXPECT_EQ(score().ScoreTop(), 0) << way;
    // Closing also empties the top ranking's slots.
    EXPECT_EQ(score().TopFilled(), 0) << way;
    // Whoever loads next keeps its results: the window's end drops nothing again.
    score().OpenAllScore();
    f.close();
    dialog.reset();
    EXPECT_EQ(score().ScoreTop(), 1) << way;
    score().CloseScore();
  }
}

TEST_F(HighScoreTest, TheGameChoiceOffersTheRegistryAndFallsBackToItsFirstGame) {
  WriteBytes("Alice", Line("Not registered", 60, 10, 80, 1) + Line("Baker's Dozen", 60, 10, 5, 1));
  // An empty name, an unknown one and a case-mismatched one all fall back to the registry's first
  // game.
  for (const char* current : {"", "Nope", "spider"}) {
    data().SetCurGName(current);
    frmHighScore& f = Open();
    EXPECT_EQ(f.imcGames()->currentText(), "Baker's Dozen") << current;
    EXPECT_EQ(f.imcGames()->count(), data().TotalGames());
    EXPECT_EQ(f.imcGames()->findText("Not registered"), -1);
    EXPECT_EQ(Rows(f.lvGames()).size(), 1) << current;
    // The unregistered game's 80 still heads the top list even though it is not offered as a
    // choice.
    EXPECT_EQ(Rows(f.lvTop()).first().first(), "Not registered") << "ranked all the same";
    dialog.reset();
  }
}

TEST_F(HighScoreTest, ThePlayerChoiceListsFilledSlotsAndAnEmptyCurrentPlayerChoosesNothing) {
  // Slot 2 is empty and so is left out; Cleo fills two slots.
  data().SetPlayer(2, "");
  data().SetPlayer(3, "Cleo");
  data().SetPlayer(5, "Cleo");
  data().SetPlayer(6, "x/y");  // no file can be named after it: listed, with nothing loaded
  WriteBytes("Alice", Line("Spider", 60, 10, 80, 1));
  WriteBytes("Cleo", Line("Spider", 60, 10, 30, 1) + Line("Klondike", 60, 10, 40, 1));
  data().SetCurPlayer("Cleo");
  {
    frmHighScore& f = Open();
    EXPECT_EQ(Items(f.imcPlayer()), QStringList({"Alice", "Cleo", "x/y"}));
    EXPECT_EQ(f.imcPlayer()->currentText(), "Cleo");
    // Cleo's two results appear once each although the name stands in two slots.
    EXPECT_EQ(Rows(f.lvPlayer()).size(), 2) << "a name in two slots loads once";
    f.imcPlayer()->setCurrentIndex(2);
    // The "x/y" player has no score file, so the list is empty.
    EXPECT_EQ(f.lvPlayer()->topLevelItemCount(), 0);
    dialog.reset();
  }
  for (const char* current : {"", "Nobody"}) {
    data().SetCurPlayer(current);
    frmHighScore& f = Open();
    EXPECT_EQ(f.imcPlayer()->currentIndex(), -1) << current;
    EXPECT_EQ(f.lvPlayer()->topLevelItemCount(), 0) << current;
    // The top list still shows all three won results: Alice's 80 and Cleo's 30 and 40.
    EXPECT_EQ(f.lvTop()->topLevelItemCount(), 3);
    f.imcPlayer()->setCurrentIndex(0);
    // Row 0 is Alice, with one result.
    EXPECT_EQ(Rows(f.lvPlayer()).size(), 1);
    dialog.reset();
  }
}

TEST_F(HighScoreTest, DamagedLinesGiveOneMessageAndABlankDatedWinIsListed) {
  // Two damaged lines in Alice's file, plus a win whose date is blank.
  WriteBytes("Alice", Line("Spider", 60, 10, 80, 1) + "junk\r\n\"x\",1\r\n" +
                          Line("Spider", 70, 11, 50, 1, "7", "   "));
  // Bob's win has an unreadable date, followed by a broken line.
  WriteBytes("Bob", Line("Spider", 60, 12, 20, 1, "7", "not a date") + "\"oops\r\n");
  frmHighScore& f = Open();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, data().ProdName());
  EXPECT_EQ(f.lvTop()->topLevelItemCount(), 3);
  for (int kind = 0; kind < 3; ++kind) {
    f.imcFin()->setCurrentIndex(kind);
    const QList<QStringList> rows = Rows(f.lvFin());
    // Each ranking lists the three wins, whatever their date text.
    ASSERT_EQ(rows.size(), 3) << kind;
    int blank = 0;
    for (const QStringList& row : rows) blank += row[6].isEmpty();
    EXPECT_EQ(blank, 2) << "the blank and the unreadable date stay empty";
  }
  // The files are read only; damaged content stays on disk as it was.
  EXPECT_EQ(ReadBytes("Bob"), Line("Spider", 60, 12, 20, 1, "7", "not a date") + "\"oops\r\n")
      << "nothing rewritten";
}

TEST_F(HighScoreTest, WithoutResultsOrPlayersEveryListIsEmpty) {
  // Both player slots are emptied, so there are no players and no results.
  data().SetPlayer(1, "");
  data().SetPlayer(2, "");
  frmHighScore& f = Open();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(f.imcPlayer()->count(), 0);
  for (QTreeWidget* lv : {f.lvTop(), f.lvGames(), f.lvPlayer(), f.lvFin()})
    EXPECT_EQ(lv->topLevelItemCount(), 0) << lv->objectName().toStdString();
}

}  // namespace
