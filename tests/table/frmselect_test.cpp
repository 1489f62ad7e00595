// The game chooser over the real registry, with the game flow faked and the picture library
// either the built one, the test double (a picture, none, a failure by game id) or missing.
#include "table/frmselect.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>

#include "catalogue/catalogue.h"
#include "core/gamenameorder.h"
#include "platform/helpviewer.h"
#include "platform/picturelibrary.h"
#include "tests/core/cdata_fixture.h"

namespace {

using core::GameNumber;
using table::frmSelect;

// Counts the node itself plus every descendant, so a root holding two games gives 3; the tree
// checks below count their root this way.
int CountNodes(const QTreeWidgetItem* node) {
  int n = 1;
  for (int i = 0; i < node->childCount(); ++i) n += CountNodes(node->child(i));
  return n;
}

// Only the direct children, in their shown order; grandchildren such as the games under a family
// are not included.
QStringList Texts(const QTreeWidgetItem* parent) {
  QStringList texts;
  for (int i = 0; i < parent->childCount(); ++i) texts << parent->child(i)->text(0);
  return texts;
}

// Searches every level for an exact text match and takes the first hit in the tree's own order, so
// a family and a game with the same name give the family when the family comes first; null when
// nothing matches.
QTreeWidgetItem* Find(QTreeWidget* tree, const QString& text) {
  const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// Each test gets fresh data from DataTest with the full registry, two players and hooks that only
// log to steps, so a test checks what the chooser asked for rather than a real game.
class SelectTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    catalogue::RegisterGames(data());
    data().SetPlayer(1, "Alice", true);
    data().SetPlayer(2, "Bob");
    // Reads the current player when the hook runs, not when it is set up, so a log line shows
    // which player was current at the moment the game started.
    hooks.StartGame = [this](const QString& name, const GameNumber& number) {
      steps.push_back("start " + name + " " + number.Text() + " as " + data().CurPlayer());
    };
    // Logs the won value and the player at that moment, then clears the running flag.
    hooks.EndGame = [this](std::int16_t won) {
      steps.push_back(QString("end %1 as %2").arg(won).arg(data().CurPlayer()));
      data().SetGameRunning(false);
    };
    // A fixed number makes every logged start end in "4711 as ...".
    hooks.RandomGameNumber = [] { return GameNumber(4711); };
    UseLibrary(DECKMOOR_FAKE_LIBRARY);
  }
  void UseLibrary(const QString& path) {
    // The path is captured by value, and the library is opened only when the chooser calls the
    // hook; tests call UseLibrary before Open.
    hooks.OpenPictureLibrary = [path] { return platform::PictureLibrary::OpenFile(path); };
  }
  // The registered game with that game id.
  QString GameOf(int id) {
    // Walks catalogue ids 1 to TotalGames and returns an empty string when no game has that game
    // id.
    for (int sid = 1; sid <= data().TotalGames(); ++sid)
      if (data().GetGameID(data().GetGame(sid)) == id) return data().GetGame(sid);
    return QString();
  }
  // Form_Load fills the trees, the player list and the first selection, so every test inspects the
  // chooser after this call.
  std::unique_ptr<frmSelect> Open() {
    auto f = std::make_unique<frmSelect>(hooks);
    f->Form_Load();
    return f;
  }
  void Click(frmSelect& f, const QString& text) {
    // Searches only the tree on the current tab, so a name held in another tab's tree fails the
    // assert.
    QTreeWidget* tree = f.Tree(f.SSTab1()->currentIndex());
    QTreeWidgetItem* node = Find(tree, text);
    ASSERT_NE(node, nullptr) << text.toStdString();
    // Setting the current item is what moves the selection and updates the name and picture, as
    // the tests below show.
    tree->setCurrentItem(node);  // what a click or an arrow key does
  }
  static QSize PictureSize(const frmSelect& f) { return f.imgPick()->pixmap().size(); }
  // Sends only the press, synchronously; no release follows.
  static void Key(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &press);
  }

  table::SelectHooks hooks;
  std::vector<QString> steps;
};

TEST_F(SelectTest, FirstRunOpensTheGroupsOnTheFirstGameWithItsRealPreview) {
  UseLibrary(DECKMOOR_REAL_LIBRARY);
  auto f = Open();
  EXPECT_EQ(f->windowTitle(), data().ProdName());
  EXPECT_TRUE(f->windowFlags() & Qt::Tool);
  EXPECT_EQ(f->size(), QSize(582, 375));
  // With no stored tab, the chooser opens on Groups, index 1.
  EXPECT_EQ(f->SSTab1()->currentIndex(), 1);
  EXPECT_EQ(f->SSTab1()->tabText(0), "All Games");
  EXPECT_EQ(f->SSTab1()->tabText(1), "Groups");
  EXPECT_EQ(f->SSTab1()->tabText(2), "Original Games");
  EXPECT_EQ(f->SelectedGameName(), "Baker's Dozen");
  EXPECT_EQ(f->lblName()->text(), "Baker's Dozen");

  // The picture is the library's own for game 101, shown unscaled.
  QImage expected;
  std::int16_t id = 101;
  auto library = platform::PictureLibrary::OpenFile(DECKMOOR_REAL_LIBRARY);
  ASSERT_NE(library, nullptr);
  ASSERT_EQ(library->GetPic(id, expected), platform::PictureOutcome::Picture);
  EXPECT_EQ(expected.size(), QSize(250, 158));
  // Converted to the library image's format so the comparison is pixel by pixel.
  EXPECT_EQ(f->imgPick()->pixmap().toImage().convertToFormat(expected.format()), expected);
  EXPECT_EQ(f->imgPick()->size(), QSize(250, 158));

  // Only the path to the selected game is open.
  QTreeWidgetItem* root = f->tvwGroups()->topLevelItem(0);
  EXPECT_TRUE(root->isExpanded());
  EXPECT_TRUE(root->child(0)->isExpanded());
  // Every family after the first stays closed.
  for (int i = 1; i < root->childCount(); ++i) EXPECT_FALSE(root->child(i)->isExpanded()) << i;
  EXPECT_TRUE(f->HasPictureLibrary());
  f->cmdCancel_Click();
  // The library is held only while the chooser is loaded.
  EXPECT_FALSE(f->HasPictureLibrary());  // released at the unload
  EXPECT_TRUE(steps.empty());
}

TEST_F(SelectTest, TreesHoldTheRegistryInTheirOrders) {
  auto f = Open();
  ASSERT_EQ(f->tvwAll()->topLevelItemCount(), 1);
  ASSERT_EQ(f->tvwGroups()->topLevelItemCount(), 1);
  ASSERT_EQ(f->tvwOrg()->topLevelItemCount(), 1);
  QTreeWidgetItem* all = f->tvwAll()->topLevelItem(0);
  QTreeWidgetItem* groups = f->tvwGroups()->topLevelItem(0);
  QTreeWidgetItem* org = f->tvwOrg()->topLevelItem(0);
  // 351 is the root plus 350 games; the groups tree adds its families (362 - 1 - 350 = 11); the
  // originals tree has 225 games.
  EXPECT_EQ(CountNodes(all), 351);
  EXPECT_EQ(CountNodes(groups), 362);
  EXPECT_EQ(CountNodes(org), 226);
  EXPECT_EQ(all->text(0), "All Games");
  EXPECT_EQ(groups->text(0), "Game Groups");
  EXPECT_EQ(org->text(0), "Original Games");
  for (QTreeWidgetItem* root : {all, groups, org}) {
    EXPECT_EQ(frmSelect::Key(root), "Main");
    EXPECT_EQ(frmSelect::Tag(root), "");
  }
  EXPECT_TRUE(all->isExpanded());
  EXPECT_TRUE(org->isExpanded());

  // All games and the originals sorted without regard to case; every game node tagged.
  for (QTreeWidgetItem* root : {all, org}) {
    QStringList names = Texts(root);
    QStringList sorted = names;
    // The sort is stable and uses the chooser's own name order, so the lists are equal only if the
    // tree was already in that order.
    std::stable_sort(sorted.begin(), sorted.end(), core::GameNameLess);
    EXPECT_EQ(names, sorted);
    for (int i = 0; i < root->childCount(); ++i) {
      // Tag holds the catalogue id as text; text that is not a number gives 0, which fails the
      // next assert.
      const int sid = frmSelect::Tag(root->child(i)).toInt();
      ASSERT_GE(sid, 1);
      EXPECT_EQ(data().GetGame(sid), root->child(i)->text(0));
      if (root == org) {
        // Only games whose IsOriginal gives -1 may appear under the originals root.
        EXPECT_EQ(data().IsOriginal(sid), -1) << sid;
      }
    }
  }
  // Families in group order, keyed by name, their games in catalogue order.
  ASSERT_EQ(groups->childCount(), data().TotalGroups());
  // sid carries on from one family to the next, so the families together must list ids 1, 2, 3 …
  // in one unbroken run.
  int sid = 1;
  for (int gid = 1; gid <= data().TotalGroups(); ++gid) {
    QTreeWidgetItem* family = groups->child(gid - 1);
    EXPECT_EQ(family->text(0), data().GroupfromGiD(gid));
    EXPECT_EQ(frmSelect::Key(family), data().GroupfromGiD(gid));
    EXPECT_EQ(frmSelect::Tag(family), "");
    for (int i = 0; i < family->childCount(); ++i, ++sid) {
      EXPECT_EQ(family->child(i)->text(0), data().GetGame(sid));
      EXPECT_EQ(frmSelect::Tag(family->child(i)), QString::number(sid));
    }
  }
  // Ending at 351 shows the families hold each of the 350 games exactly once.
  EXPECT_EQ(sid, 351);
}

TEST_F(SelectTest, OriginalsFallBackOnTheFirstOriginalInCatalogueOrder) {
  int firstOriginal = 1;
  while (data().IsOriginal(firstOriginal) == 0) ++firstOriginal;
  int notOriginal = 1;
  while (data().IsOriginal(notOriginal) != 0) ++notOriginal;
  // The stored last game is one the originals tree does not hold, so tab 2 cannot select it.
  data().SetLastGName(data().GetGame(notOriginal));
  data().SetTvIndex(2);
  auto f = Open();
  EXPECT_EQ(f->SelectedGameName(), data().GetGame(firstOriginal));
  EXPECT_EQ(f->lblName()->text(), data().GetGame(firstOriginal));
  // The alphabetically first original is elsewhere, so the fallback is not by name.
  EXPECT_NE(f->tvwOrg()->topLevelItem(0)->child(0)->text(0), data().GetGame(firstOriginal));
  // The All Games tree holds the stored game, so switching to it selects that game again.
  f->SSTab1()->setCurrentIndex(0);
  EXPECT_EQ(f->lblName()->text(), data().GetGame(notOriginal));
}

TEST_F(SelectTest, FakeLibraryOutcomesShowEmptyOrKeepThePicture) {
  // Game ids 101, 102 and 103 get a picture, a failure and no picture from the fake library.
  const QString picture = GameOf(101), broken = GameOf(102), none = GameOf(103);
  data().SetLastGName(picture);
  data().SetTvIndex(0);
  auto f = Open();
  // The fake library's picture is 1×1.
  EXPECT_EQ(PictureSize(*f), QSize(1, 1));
  Click(*f, broken);
  EXPECT_EQ(f->lblName()->text(), broken);
  EXPECT_EQ(PictureSize(*f), QSize(1, 1)) << "a failed call keeps the picture";
  Click(*f, none);
  EXPECT_EQ(f->lblName()->text(), none);
  EXPECT_TRUE(f->imgPick()->pixmap().isNull()) << "no picture empties the area";
  Click(*f, picture);
  EXPECT_EQ(PictureSize(*f), QSize(1, 1));
}

TEST_F(SelectTest, WithoutALibraryTheNameFollowsAndThePictureAreaStaysEmpty) {
  // A missing file and a library of the wrong kind both leave the chooser without pictures.
  for (const char* path : {"/nonexistent/libdeckmoor.so", DECKMOOR_FOREIGN_LIBRARY}) {
    UseLibrary(path);
    data().SetTvIndex(0);
    auto f = Open();
    EXPECT_FALSE(f->HasPictureLibrary()) << path;
    EXPECT_EQ(f->lblName()->text(), "Baker's Dozen");
    EXPECT_TRUE(f->imgPick()->pixmap().isNull());
    Click(*f, "Klondike");
    EXPECT_EQ(f->lblName()->text(), "Klondike");
    EXPECT_TRUE(f->imgPick()->pixmap().isNull());
    f->cmdPlay_Click();
    // Play still starts the game without a picture library.
    EXPECT_TRUE(f->GameStarted());
  }
  EXPECT_EQ(steps, (std::vector<QString>{"start Klondike 4711 as Alice", "start Klondike 4711 as Alice"}));
}

TEST_F(SelectTest, FamilyAndRootNodesKeepThePreviewAndPlayNothing) {
  data().SetLastGName(GameOf(101));
  auto f = Open();
  f->show();
  // Family 7 is any family; it only needs a name that is not a game's name.
  const QString family = data().GroupfromGiD(7);
  Click(*f, family);
  EXPECT_EQ(f->SelectedGameName(), family);
  // The label and picture keep the last game shown while the selection names the family.
  EXPECT_EQ(f->lblName()->text(), GameOf(101));
  EXPECT_EQ(PictureSize(*f), QSize(1, 1));
  f->cmdPlay_Click();
  Click(*f, "Game Groups");
  f->cmdPlay_Click();
  // Play on a family or a root leaves the chooser open and starts nothing.
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->GameStarted());
  f->cmdCancel_Click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(steps.empty());
  // Cancel stores no tab.
  EXPECT_EQ(data().ReadSetting("Data", "TvIndex", "unset"), "unset");
}

TEST_F(SelectTest, LastGameNamingNoGameSelectsNothingUntilChosen) {
  data().SetLastGName("No Such Game");
  data().SetTvIndex(0);
  auto f = Open();
  EXPECT_EQ(f->SelectedGameName(), "");
  EXPECT_EQ(f->lblName()->text(), "");
  EXPECT_TRUE(f->imgPick()->pixmap().isNull());
  f->cmdPlay_Click();
  EXPECT_TRUE(steps.empty());
  Click(*f, GameOf(101));
  f->cmdPlay_Click();
  EXPECT_EQ(steps, (std::vector<QString>{"start " + GameOf(101) + " 4711 as Alice"}));
}

// A chooser wired without a random number would deal game 1 on every Play: it stops instead
// and names the hook.
TEST_F(SelectTest, PlayWithoutARandomNumberStopsNamingTheUnwiredHook) {
  // Without a random number the chooser stops at Play and names the hook in its message.
  hooks.RandomGameNumber = nullptr;
  data().SetTvIndex(0);
  auto f = Open();
  Click(*f, GameOf(101));
  // The death message must name the hook and the source file it came from.
  EXPECT_DEATH(f->cmdPlay_Click(), "unwired hook: SelectHooks::RandomGameNumber is needed at .*frmselect\\.cpp");
  EXPECT_TRUE(steps.empty());
}

TEST_F(SelectTest, PlayStoresTheTabAndCancelAfterATabChangeStoresNothing) {
  {
    auto f = Open();
    f->SSTab1()->setCurrentIndex(0);
    f->cmdCancel_Click();
    // Cancel stores nothing, even after a tab change.
    EXPECT_EQ(data().ReadSetting("Data", "TvIndex", "unset"), "unset");
  }
  auto f = Open();
  f->SSTab1()->setCurrentIndex(2);
  Click(*f, "Athena");
  EXPECT_EQ(f->lblName()->text(), "Athena");
  f->cmdPlay_Click();
  // Play stores the tab it was pressed on.
  EXPECT_EQ(data().TvIndex(), 2);
  EXPECT_EQ(steps, (std::vector<QString>{"start Athena 4711 as Alice"}));
  // The library is released once Play has closed the chooser.
  EXPECT_FALSE(f->HasPictureLibrary());
}

TEST_F(SelectTest, AnotherPlayerEndsTheRunningGameUnderItsOwnPlayerFirst) {
  data().SetGameRunning(true);
  auto f = Open();
  EXPECT_EQ(f->imcPlayer()->currentText(), "Alice");
  f->imcPlayer()->setCurrentIndex(1);
  f->cmdPlay_Click();
  EXPECT_EQ(data().CurPlayer(), "Bob");
  // The running game ends under Alice before Bob becomes current and his game starts.
  EXPECT_EQ(steps, (std::vector<QString>{"end 0 as Alice", "start Baker's Dozen 4711 as Bob"}));
}

TEST_F(SelectTest, PlayerListSkipsEmptyAndRepeatedSlotsAndTypedTextIsNoPlayer) {
  data().SetPlayer(1, "");
  data().SetPlayer(2, "");
  data().SetPlayer(3, "Carol");
  data().SetPlayer(5, "Alice");
  data().SetPlayer(9, "Carol");
  data().SetPlayer(20, "Zed");
  data().SetCurPlayer("Nobody");
  auto f = Open();
  QStringList items;
  for (int i = 0; i < f->imcPlayer()->count(); ++i) items << f->imcPlayer()->itemText(i);
  // Empty slots are skipped and a repeated name is listed once, at its first slot, so slots 3, 5
  // and 20 give Carol, Alice, Zed.
  EXPECT_EQ(items, (QStringList{"Carol", "Alice", "Zed"}));
  // "Nobody" is not in the list, so the first item is selected.
  EXPECT_EQ(f->imcPlayer()->currentIndex(), 0) << "an unlisted current player selects item 1";
  f->imcPlayer()->lineEdit()->setText("Mallory");
  f->cmdPlay_Click();
  // Text typed into the box is not a listed name, so Play keeps the stored current player.
  EXPECT_EQ(data().CurPlayer(), "Nobody");
  EXPECT_EQ(data().TotalPlayers(), 4);
}

// A hand-edited name with a line feed shows on its one line; chosen, the stored name plays.
TEST_F(SelectTest, ANameWithALineFeedShowsOnItsLineAndPlaysAsStored) {
  data().SetPlayer(2, "Back\nslash");
  auto f = Open();
  // The line feed is shown as a backslash and n, keeping the entry on one line.
  ASSERT_EQ(f->imcPlayer()->itemText(1), R"(Back\nslash)");
  f->imcPlayer()->setCurrentIndex(1);
  EXPECT_EQ(f->imcPlayer()->lineEdit()->text(), R"(Back\nslash)");
  f->cmdPlay_Click();
  // Choosing that entry makes the stored name, with its real line feed, the current player.
  EXPECT_EQ(data().CurPlayer(), "Back\nslash");
}

TEST_F(SelectTest, EnterPlaysAlsoFromATreeAndEscapeCancels) {
  data().SetTvIndex(0);
  {
    auto f = Open();
    f->show();
    f->tvwAll()->setFocus();
    Key(f->tvwAll(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    // Escape from a tree rejects the dialog and closes it.
    EXPECT_EQ(f->result(), QDialog::Rejected);
  }
  for (int from = 0; from < 2; ++from) {
    auto f = Open();
    f->show();
    // Enter is tried once from a tree and once from the player box's line edit.
    QWidget* focus = from == 0 ? static_cast<QWidget*>(f->tvwAll()) : f->imcPlayer()->lineEdit();
    focus->setFocus();
    Key(focus, Qt::Key_Return);
    EXPECT_TRUE(f->GameStarted()) << from;
  }
  EXPECT_EQ(steps, (std::vector<QString>{"start Baker's Dozen 4711 as Alice",
                                         "start Baker's Dozen 4711 as Alice"}));
}

TEST_F(SelectTest, TheKeyboardStartsOnTheChosenGameInTheList) {
  data().SetLastGName("Klondike");
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(tab);
    data().SetTvIndex(static_cast<std::int16_t>(tab));
    auto f = Open();
    f->show();
    f->activateWindow();
    // Events are processed so the activation and the first focus have taken effect before
    // checking.
    QApplication::processEvents();
    ASSERT_TRUE(f->isActiveWindow());
    QTreeWidget* tree = f->Tree(tab);
    // Focus must be on the tree of the stored tab, with its current item set to the selected game.
    ASSERT_EQ(f->focusWidget(), tree);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), f->SelectedGameName());
    // Down moves on from the chosen game, and Enter plays the game it reached.
    const QTreeWidgetItem* below = tree->itemBelow(tree->currentItem());
    ASSERT_NE(below, nullptr);
    const QString next = below->text(0);
    // Down moves to the item below the chosen game and updates the selection and the name.
    Key(tree, Qt::Key_Down);
    EXPECT_EQ(f->SelectedGameName(), next);
    EXPECT_EQ(f->lblName()->text(), next);
    // Only the start from the Return below is checked.
    steps.clear();
    Key(tree, Qt::Key_Return);
    EXPECT_EQ(steps, std::vector<QString>{"start " + next + " 4711 as Alice"});
  }
}

TEST_F(SelectTest, StatisticsOpensOverTheChooserWhenWired) {
  // With no statistics hook the button is disabled.
  EXPECT_FALSE(Open()->cmdStat()->isEnabled());
  hooks.ShowStatistics = [this] { steps.push_back("statistics"); };
  auto f = Open();
  f->show();
  f->cmdStat()->click();
  // Showing statistics leaves the chooser open.
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(steps, (std::vector<QString>{"statistics"}));
}

TEST_F(SelectTest, RulesAskForTheSelectedNodesGameIdAFamilyItsNamesakeARootNone) {
  std::vector<std::uint32_t> asked;
  // The help handler is replaced so the requested ids are logged; the old handler is restored
  // before the checks.
  const platform::HelpHandler old = platform::SetHelpHandler(
      [&](const QString&, platform::HelpCommand, std::uint32_t id) { asked.push_back(id); });
  data().SetLastGName("Spider");
  auto f = Open();
  f->cmdRules_Click();
  // Klondike names both a family and a game; in group order the family comes first.
  Click(*f, "Klondike");  // the family node, first match in group order
  EXPECT_EQ(frmSelect::Key(f->tvwGroups()->currentItem()), "Klondike");
  f->cmdRules_Click();
  Click(*f, "Game Groups");
  f->cmdRules_Click();
  platform::SetHelpHandler(old);
  // A game asks for its own id, a family for the id of the game with its name, and a root for 0.
  EXPECT_EQ(asked, (std::vector<std::uint32_t>{std::uint32_t(data().GetGameID("Spider")),
                                               std::uint32_t(data().GetGameID("Klondike")), 0u}));
  EXPECT_TRUE(steps.empty());
}

}  // namespace
