// The two favourites windows: "Organize Favorites" and "Play from Favorites".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "recordwindows/frmorgfav.h"
#include "recordwindows/frmplayfav.h"
#include "tests/records/favourites_fixture.h"

namespace {

using core::GameNumber;

// Collects the column-0 text of each top-level item in order, so a whole list can be compared with
// one expected QStringList; child items are not visited.
QStringList Texts(const QTreeWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.topLevelItemCount(); ++i) texts << list.topLevelItem(i)->text(0);
  return texts;
}

// Overload for model-based views: reads the display data of column 0 for each model row, top level
// only.
QStringList Texts(const QTreeView& list) {
  QStringList texts;
  for (int i = 0; i < list.model()->rowCount(); ++i)
    texts << list.model()->index(i, 0).data().toString();
  return texts;
}

int Rows(const QTreeView& list) { return list.model()->rowCount(); }

// Each test starts from the favourites fixture plus the favourites file written below.
class FavWindowsTest : public FavTest {
 protected:
  void SetUp() override {
    FavTest::SetUp();
    // Five CRLF lines: three for "Klondike" (482 twice, 617 quoted), one for lower-case "klondike"
    // and one for "Spider" with a quoted 12, so the tests can check exact-case matching, file
    // order, duplicates and quote stripping.
    WriteFav(
        "\"Klondike\",482\r\n\"Spider\",\"12\"\r\n\"klondike\",5\r\n\"Klondike\",\"617\"\r\n"
        "\"Klondike\",482\r\n");
  }
};

TEST_F(FavWindowsTest, OrganizeListsEveryGameAndTheChosenGamesNumbers) {
  recordwindows::frmOrgFav w;
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), "Organize Favorites");
  // The game list comes from the registered games, not from the file, so "Freecell" is listed
  // although it has no favourites.
  EXPECT_EQ(Texts(*w.lvGames()), (QStringList{"Klondike", "Freecell", "Spider"}));
  EXPECT_EQ(w.lvGames()->headerItem()->text(0), "Game");
  EXPECT_EQ(w.lvFav()->model()->headerData(0, Qt::Horizontal).toString(), "Game Number");
  EXPECT_FALSE(w.lvGames()->topLevelItem(0)->icon(0).isNull());
  // Before the first game of the run the first game is chosen; exact case, file order, twice.
  EXPECT_EQ(w.lvGames()->currentItem()->text(0), "Klondike");
  // 482 is listed twice and "617" loses its quotes; the lower-case "klondike" line does not join
  // this game.
  EXPECT_EQ(Texts(*w.lvFav()), (QStringList{"482", "617", "482"}));
  EXPECT_FALSE(w.lvFav()->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

  // Choosing another game refills the number list at once: row 2 (Spider) has one number and row 1
  // (Freecell) has none.
  w.lvGames()->setCurrentItem(w.lvGames()->topLevelItem(2));
  EXPECT_EQ(Texts(*w.lvFav()), QStringList{"12"});
  w.lvGames()->setCurrentItem(w.lvGames()->topLevelItem(1));
  EXPECT_TRUE(Texts(*w.lvFav()).isEmpty());
  // messages holds every message box the fixture caught; none may appear for a readable file.
  EXPECT_TRUE(messages.empty());
}

TEST_F(FavWindowsTest, OrganizeOpensOnTheGameStartedLastInThisRun) {
  data().SetLastGName("Freecell");  // an earlier run's game does not count
  data().SetCurGName("Spider");
  recordwindows::frmOrgFav w;
  w.Form_Load();
  EXPECT_EQ(w.lvGames()->currentItem()->text(0), "Spider");
  EXPECT_EQ(Texts(*w.lvFav()), QStringList{"12"});
}

// Timer1_Timer is called directly so the tick runs without waiting for the 500 ms interval;
// cmdClear's enabled state changes only on a tick.
TEST_F(FavWindowsTest, ClearDeletesEverythingAndTheTimerAloneTurnsTheButton) {
  recordwindows::frmOrgFav w;
  w.Form_Load();
  EXPECT_EQ(w.Timer1()->interval(), 500);
  EXPECT_TRUE(w.Timer1()->isActive());
  EXPECT_FALSE(w.cmdClear()->isEnabled());
  w.Timer1_Timer();
  EXPECT_TRUE(w.cmdClear()->isEnabled());

  // The click deletes the file, resets FavTop to 0 and empties the list, yet the button stays as
  // it was.
  w.cmdClear()->click();
  EXPECT_FALSE(QFile::exists(FavFile()));
  EXPECT_EQ(score().FavTop(), 0);
  EXPECT_EQ(Rows(*w.lvFav()), 0);
  EXPECT_TRUE(w.cmdClear()->isEnabled());  // till the next tick
  w.Timer1_Timer();
  EXPECT_FALSE(w.cmdClear()->isEnabled());
  EXPECT_TRUE(messages.empty());  // no question, no message
}

TEST_F(FavWindowsTest, AClearThatFailsSaysSoAndListsWhatIsStored) {
  recordwindows::frmOrgFav w;
  w.Form_Load();
  // The file turns into something that cannot be deleted as a file.
  ASSERT_TRUE(QFile::remove(FavFile()));
  // A directory with content now stands at the file's path, so the clear's delete cannot succeed.
  ASSERT_TRUE(QDir().mkpath(FavFile() + "/inside"));
  w.cmdClear_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, platform::MessageIcon::Critical);
  EXPECT_EQ(messages[0].title, "Deckmoor 2004 11.0");
  EXPECT_TRUE(QFileInfo(FavFile()).isDir());
  // The list is refilled from what storage holds, and the directory yields no rows.
  EXPECT_EQ(Rows(*w.lvFav()), 0);
}

// Two rounds each open both windows, four loads of a file whose second line is damaged; the good
// first line is still listed each time, and only one message is shown for the whole run.
TEST_F(FavWindowsTest, ADamagedFileIsToldOnceInTheRun) {
  WriteFav("\"Klondike\",482\r\nnonsense\"\r\n");
  for (int i = 0; i < 2; ++i) {
    recordwindows::frmOrgFav org;
    org.Form_Load();
    EXPECT_EQ(Texts(*org.lvFav()), QStringList{"482"});
    // An empty hook set is enough here because nothing is played.
    recordwindows::frmPlayFav play({});
    play.Form_Load();
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("line 2")) << messages[0].text.toStdString();
}

TEST_F(FavWindowsTest, PlayOpensOnTheLastGameWithItsLastFavouriteChosen) {
  data().SetLastGName("Klondike");
  recordwindows::frmPlayFav w({});
  // The play button stays disabled until Form_Load has filled the lists.
  EXPECT_FALSE(w.cmdPlay()->isEnabled());
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), "Play from Favorites");
  EXPECT_FALSE(w.cmGames()->isEditable());
  ASSERT_EQ(w.cmGames()->count(), 3);
  EXPECT_EQ(w.cmGames()->itemText(2), "Spider");
  EXPECT_EQ(w.cmGames()->currentText(), "Klondike");
  EXPECT_EQ(Texts(*w.lvFav()), (QStringList{"482", "617", "482"}));
  // The last favourite row (index 2) is current, and it is the only selected row.
  EXPECT_EQ(w.lvFav()->currentIndex().row(), 2);
  EXPECT_EQ(w.lvFav()->selectionModel()->selectedRows().size(), 1);
  EXPECT_TRUE(w.cmdPlay()->isEnabled());

  w.cmGames()->setCurrentIndex(1);  // Freecell: none
  EXPECT_EQ(Rows(*w.lvFav()), 0);
  EXPECT_FALSE(w.cmdPlay()->isEnabled());
  w.cmGames()->setCurrentIndex(2);
  EXPECT_EQ(Texts(*w.lvFav()), QStringList{"12"});
  EXPECT_TRUE(w.cmdPlay()->isEnabled());
}

// An unknown last game leaves the combo at -1 with no rows; choosing row 0 (Klondike) fills the
// list and enables play.
TEST_F(FavWindowsTest, PlayWithALastGameThatNamesNoGameWaitsForAChoice) {
  data().SetLastGName("No Such Game");
  recordwindows::frmPlayFav w({});
  w.Form_Load();
  EXPECT_EQ(w.cmGames()->currentIndex(), -1);
  EXPECT_EQ(Rows(*w.lvFav()), 0);
  EXPECT_FALSE(w.cmdPlay()->isEnabled());
  w.cmGames()->setCurrentIndex(0);
  EXPECT_TRUE(w.cmdPlay()->isEnabled());
}

TEST_F(FavWindowsTest, PlayDealsTheShownNumberAsTextForTheShownGame) {
  data().SetLastGName("Klondike");
  std::vector<std::pair<QString, GameNumber>> started;
  bool hiddenWhenStarted = false;
  core::GameStartHooks hooks;
  recordwindows::frmPlayFav* window = nullptr;
  // The hook notes each start and whether the window was already hidden; window is set after
  // construction and read only when StartGame runs.
  hooks.StartGame = [&](const QString& name, const GameNumber& no) {
    started.emplace_back(name, no);
    hiddenWhenStarted = !window->isVisible();
  };
  recordwindows::frmPlayFav w(hooks);
  window = &w;
  w.Form_Load();
  w.show();
  w.lvFav()->setCurrentIndex(w.lvFav()->model()->index(0, 0));
  w.cmdPlay()->click();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].first, "Klondike");
  // The number reaches the hook as a GameNumber built from the shown text "482".
  EXPECT_EQ(started[0].second, GameNumber(QStringLiteral("482")));
  EXPECT_TRUE(hiddenWhenStarted);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  // The current player is left as the fixture set it.
  EXPECT_EQ(data().CurPlayer(), "Alice");
}

TEST_F(FavWindowsTest, PlayWithNothingChosenDoesNothing) {
  data().SetLastGName("Klondike");
  int starts = 0;
  core::GameStartHooks hooks;
  hooks.StartGame = [&](const QString&, const GameNumber&) { ++starts; };
  recordwindows::frmPlayFav w(hooks);
  w.Form_Load();
  w.lvFav()->clearSelection();
  // cmdPlay_Click is called directly, which bypasses the button's enabled state; with no selection
  // it starts nothing and does not accept.
  w.cmdPlay_Click();
  EXPECT_EQ(starts, 0);
  EXPECT_NE(w.result(), QDialog::Accepted);
}

}  // namespace
