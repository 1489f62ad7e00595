// Help: the calls cData makes, and our viewer's windows over a help folder.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <gmock/gmock.h>

#include "platform/helpviewer.h"
#include "tests/core/cdata_fixture.h"

namespace {

// One call the help handler received: the file string, the command and the number passed with it.
// The defaulted == lets ElementsAre compare whole records field by field.
struct HelpCall {
  QString file;
  platform::HelpCommand command;
  std::uint32_t data;
  bool operator==(const HelpCall&) const = default;
};

// Registers two groups, then installs a help handler that appends each request to calls. TearDown
// removes that handler before the base teardown runs, so no later help request can reach a lambda
// whose captured this points at a destroyed fixture.
class HelpTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Whitehead is the second game of group 1. Game ids come out as group × 100 + member, as the
    // registry test shows with 101 and 303, so rules for Whitehead carry context 102.
    data().SetGames("Klondike", {{"Klondike", 1}, {"Whitehead", 0}});
    data().SetGames("Spider", {{"Spider", 1}});
    platform::SetHelpHandler([this](const QString& f, platform::HelpCommand c, std::uint32_t d) {
      calls.push_back({f, c, d});
    });
  }
  void TearDown() override {
    platform::SetHelpHandler(nullptr);
    DataTest::TearDown();
  }
  std::vector<HelpCall> calls;
};

TEST_F(HelpTest, RulesContentsAndCloseAllPassTheViewerCommands) {
  data().ShowRules("Whitehead");
  data().ShowRules("klondike");  // names are exact: this one is not registered
  data().ShowContents();
  data().CloseAllHelp();
  using platform::HelpCommand;
  // Rules go to the popup window of the help file with the game's context id. The unregistered
  // lower-case name still makes a call, but with 0. Contents name the bare file with DisplayTopic,
  // and CloseAll carries an empty file and 0.
  EXPECT_THAT(calls, ::testing::ElementsAre(HelpCall{"deckmoor.chm>popup", HelpCommand::HelpContext, 102},
                                            HelpCall{"deckmoor.chm>popup", HelpCommand::HelpContext, 0},
                                            HelpCall{"deckmoor.chm", HelpCommand::DisplayTopic, 0},
                                            HelpCall{QString(), HelpCommand::CloseAll, 0}));
}

// Builds a help folder in a temporary directory: a contents page, one rules page, a context.map of
// "id path" lines, and a page outside the folder. The base folder is pointed at the directory, and
// the tests expect "deckmoor.chm" to open the "deckmoor" folder inside it.
class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString f = dir.path() + "/deckmoor";
    QDir().mkpath(f + "/rules");
    Write(f + "/index.html", "<html><head><title>Contents</title></head><body><a href='rules/101.html'>K</a></body></html>");
    Write(f + "/rules/101.html", "<html><head><title>Klondike</title></head><body>Rules</body></html>");
    Write(f + "/context.map", "101 rules/101.html\n102 ../../outside.html\n");
    Write(dir.path() + "/outside.html", "<html><head><title>Outside</title></head></html>");
    platform::SetHelpBaseFolder(dir.path());
  }
  void TearDown() override {
    // Closes every viewer window and clears the base folder, so the next test starts with no
    // window open and no folder set.
    platform::HtmlHelp(QString(), platform::HelpCommand::CloseAll, 0);
    platform::SetHelpBaseFolder(QString());
  }
  // ASSERT_TRUE in a void helper returns only from Write; SetUp carries on after a failed open.
  static void Write(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // Removes the folder and its files when the fixture is destroyed, which is after TearDown has
  // closed the windows.
  QTemporaryDir dir;
};

TEST_F(ViewerTest, OneWindowPerTypeReusedUntilCloseAll) {
  platform::HtmlHelp("deckmoor.chm>popup", platform::HelpCommand::HelpContext, 101);
  // The second identical request must reuse the first popup window. The single top-level widget
  // checked below proves no second widget was created.
  platform::HtmlHelp("deckmoor.chm>popup", platform::HelpCommand::HelpContext, 101);
  EXPECT_EQ(platform::OpenHelpWindows(), QStringList{"popup"});
  EXPECT_EQ(platform::HelpWindowTitle("popup"), "Klondike");
  EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
  platform::HtmlHelp("deckmoor.chm", platform::HelpCommand::DisplayTopic, 0);
  // A DisplayTopic request opens the main window alongside the popup. The list is compared in
  // exactly this order.
  EXPECT_EQ(platform::OpenHelpWindows(), (QStringList{"main", "popup"}));
  EXPECT_EQ(platform::HelpWindowTitle("main"), "Contents");
  // No help window may have a parent, so none is owned by or closed along with another window.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(w->parentWidget(), nullptr);
  platform::HtmlHelp(QString(), platform::HelpCommand::CloseAll, 0);
  EXPECT_TRUE(platform::OpenHelpWindows().isEmpty());
}

// The table's geometry puts its centre near (1150, 650), from 700 + 900/2 and 300 + 700/2. The
// popup's frame centre must land within 10 pixels of it, measured as a Manhattan length.
TEST_F(ViewerTest, AWindowOpensOverTheMiddleOfTheWindowThatAsked) {
  QWidget table;
  table.setGeometry(700, 300, 900, 700);
  table.show();
  table.activateWindow();
  // Makes the table the active window even where the test platform gives no focus, so the viewer
  // takes it as the window that asked.
  QApplication::setActiveWindow(&table);
  platform::HtmlHelp("deckmoor.chm>popup", platform::HelpCommand::HelpContext, 101);
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "popup" && w->isVisible()) window = w;
  ASSERT_NE(window, nullptr);
  const QPoint off = window->frameGeometry().center() - table.frameGeometry().center();
  EXPECT_LE(off.manhattanLength(), 10);
  platform::HtmlHelp(QString(), platform::HelpCommand::CloseAll, 0);
}

// F1 and the chooser's Rules bring a minimised window back, normal and focused.
TEST_F(ViewerTest, AMinimisedWindowComesBackNormalAndFocused) {
  for (const char* file : {"deckmoor.chm>popup", "deckmoor.chm"}) {
    // Names with '>' address a window type and use HelpContext; the bare file uses DisplayTopic.
    // Both get 101.
    const auto command = QString(file).contains('>') ? platform::HelpCommand::HelpContext
                                                     : platform::HelpCommand::DisplayTopic;
    platform::HtmlHelp(file, command, 101);
    // Lets showing, activating and minimising take effect before the window state is read.
    QCoreApplication::processEvents();
    QWidget* window = QApplication::activeWindow();
    ASSERT_NE(window, nullptr) << file;
    window->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isMinimized()) << file;
    platform::HtmlHelp(file, command, 101);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMinimized()) << file;
    EXPECT_TRUE(window->isVisible()) << file;
    EXPECT_EQ(QApplication::activeWindow(), window) << file;
  }
}

TEST_F(ViewerTest, MissingTopicsAndFoldersGetTheViewersOwnPage) {
  // 0 and 555 have no entry in context.map, and 102's entry leaves the folder. Each must give the
  // viewer's own page with no source file.
  for (std::uint32_t id : {0u, 555u, 102u}) {  // 102 points outside the folder
    platform::HtmlHelp("deckmoor.chm>popup", platform::HelpCommand::HelpContext, id);
    EXPECT_EQ(platform::HelpWindowTitle("popup"), "Topic not found") << id;
    EXPECT_TRUE(platform::HelpWindowSource("popup").isEmpty()) << id;
  }
  // No "other" folder exists under the base folder, so the main window shows the viewer's
  // missing-help page.
  platform::HtmlHelp("other.chm", platform::HelpCommand::DisplayTopic, 0);
  EXPECT_EQ(platform::HelpWindowTitle("main"), "Help not found");
}

// A followed link, then back and forward by the keys a help viewer answers; Escape closes it.
TEST_F(ViewerTest, GoesBackAndForwardAndClosesWithEscape) {
  platform::HtmlHelp("deckmoor.chm", platform::HelpCommand::DisplayTopic, 0);
  QWidget* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "main" && w->isVisible()) window = w;
  ASSERT_NE(window, nullptr);
  auto* page = window->findChild<QTextBrowser*>();
  ASSERT_NE(page, nullptr);
  auto* back = window->findChild<QAction*>("Back");
  auto* forward = window->findChild<QAction*>("Forward");
  ASSERT_TRUE(back && forward);
  EXPECT_FALSE(back->isEnabled());
  // Emitting anchorClicked stands in for a click. The relative link resolves against index.html
  // and opens the rules page.
  emit page->anchorClicked(QUrl("rules/101.html"));
  EXPECT_EQ(platform::HelpWindowTitle("main"), "Klondike");
  EXPECT_TRUE(back->isEnabled());
  auto press = [page](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(page, &e);
  };
  struct Step {
    int key;
    Qt::KeyboardModifiers mods;
    const char* title;
  };
  // Alt+Left goes back, Alt+Right goes forward and Backspace goes back. The second Backspace is
  // already at the start of the history, so the title stays Contents.
  for (const Step& s : {Step{Qt::Key_Left, Qt::AltModifier, "Contents"}, Step{Qt::Key_Right, Qt::AltModifier, "Klondike"},
                        Step{Qt::Key_Backspace, Qt::NoModifier, "Contents"},
                        Step{Qt::Key_Backspace, Qt::NoModifier, "Contents"}}) {
    press(s.key, s.mods);
    EXPECT_EQ(platform::HelpWindowTitle("main"), s.title) << s.key;
  }
  EXPECT_FALSE(back->isEnabled());
  EXPECT_TRUE(forward->isEnabled());
  forward->trigger();
  EXPECT_EQ(platform::HelpWindowTitle("main"), "Klondike");
  // A jump inside the page is a step Back undoes.
  emit page->anchorClicked(QUrl("#how"));
  // A new step clears the forward history, so Forward turns off, just as it does after following a
  // link.
  EXPECT_TRUE(back->isEnabled());
  EXPECT_FALSE(forward->isEnabled());
  back->trigger();
  // Back from the fragment stays on the same page, so the title is unchanged.
  EXPECT_EQ(platform::HelpWindowTitle("main"), "Klondike");
  EXPECT_TRUE(forward->isEnabled());
  // Without an icon of its own the window shows the application's.
  EXPECT_EQ(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  // Escape sent to the page closes its window, leaving no viewer window open.
  press(Qt::Key_Escape);
  EXPECT_TRUE(platform::OpenHelpWindows().isEmpty());
}

}  // namespace
