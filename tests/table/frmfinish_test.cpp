// The won dialog, over a game the engine has ended and stored, with the game flow's steps faked.
#include "table/frmfinish.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "platform/chart.h"
#include "tests/records/score_fixture.h"

namespace {

using core::GameNumber;

// SetUp ends a Klondike game with fixed figures; the hooks only record steps. StartGame notes
// "over the dialog" while open_ is still visible, which exposes the order in which the dialog
// unloads and starts the next step.
class FinishTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    EndedGame("Klondike", GameNumber(482), 412, 187, -26);  // the final figures of the win
    // A fake format, so 412 seconds shows as "0:412".
    hooks.FormatDuration = [](std::int64_t s) { return QString("0:%1").arg(s); };
    hooks.StartGame = [this](const QString& name, const GameNumber& number) {
      steps.push_back("start " + name + " " + number.Text() + (open_ && open_->isVisible() ? " over the dialog" : ""));
    };
    hooks.RandomGameNumber = [] { return GameNumber(31337); };
    hooks.SelectGame = [this] { steps.push_back("select"); };
  }
  // Buttons are found by their action's object name.
  QAction* ButtonOf(table::frmFinish& f, const char* key) {
    return f.Toolbar1()->findChild<QAction*>(QString::fromLatin1(key));
  }

  table::FinishHooks hooks;
  std::vector<QString> steps;
  table::frmFinish* open_ = nullptr;
};

TEST_F(FinishTest, LoadShowsTheStoredFiguresAndStoresNothingItself) {
  table::frmFinish f(hooks);
  f.Load();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(f.Frame1()->title(), "Klondike");
  QStringList lines;
  for (int i = 0; i < f.ListView1()->count(); ++i) lines << f.ListView1()->item(i)->text();
  EXPECT_EQ(lines, (QStringList{" Game : 482", " Player : Alice", " Time : 0:412", " Moves : 187",
                                " Score : -26"}));
  // A negative score is shown with its sign and charted as 0.
  EXPECT_EQ(f.chFin()->RowCount(), 1);
  // Row 1, column 1 is the score: -26 is charted as 0.
  EXPECT_EQ(f.chFin()->Value(1, 1), 0.0);
  EXPECT_EQ(f.chFin()->Value(1, 2), 187.0);
  EXPECT_EQ(f.chFin()->Value(1, 3), 412.0);
  EXPECT_EQ(f.chFin()->ColumnLabel(1), "Score");
  EXPECT_EQ(f.chFin()->ColumnLabel(3), "Time");

  // The close box and Esc only close: the game stays stored once.
  f.show();
  // Esc hides the dialog without pressing any button.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&f, &esc);
  EXPECT_FALSE(f.isVisible());
  f.show();
  f.close();
  // Closing counts as a rejection and starts nothing.
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_EQ(ReadBytes("Alice"), QByteArray());  // the engine stored the win before the dialog
  EXPECT_EQ(records::oScore->SesTop(), 0);
  EXPECT_TRUE(steps.empty());
}

TEST_F(FinishTest, APlayersNameWithALineFeedShowsOnItsLine) {
  data().SetCurPlayer("Back\nslash");
  table::frmFinish f(hooks);
  f.Load();
  // The raw string holds a backslash and an n. A real line feed in the name is shown as those two
  // characters, so the name stays on one line.
  EXPECT_EQ(f.ListView1()->item(1)->text(), R"( Player : Back\nslash)");
}

TEST_F(FinishTest, EachButtonUnloadsFirstThenStartsItsNextStep) {
  data().SetCurGName("Spider");  // LastGName follows CurGName
  data().SetCurGNo(GameNumber(QString("778")));
  struct Case {
    const char* key;
    std::vector<QString> after;
    bool stillOpen;
  };
  // Restart reuses Spider 778, New takes the random number, and Select calls its hook. Statistics
  // has no hook in this fixture, so its button is disabled, the trigger does nothing and the
  // dialog stays open. No step carries "over the dialog", which shows the dialog is hidden before
  // each step starts.
  const Case cases[] = {
      {"Restart", {"start Spider 778"}, false},
      {"New", {"start Spider 31337"}, false},
      {"Select", {"select"}, false},
      {"Close", {}, false},
      {"Statistics", {}, true},
  };
  for (const Case& c : cases) {
    table::frmFinish f(hooks);
    // Points the StartGame hook at this iteration's dialog and is cleared before that dialog is
    // destroyed.
    open_ = &f;
    f.show();
    steps.clear();
    ButtonOf(f, c.key)->trigger();
    EXPECT_EQ(steps, c.after) << c.key;
    EXPECT_EQ(f.isVisible(), c.stillOpen) << c.key;
    open_ = nullptr;
  }
}

TEST_F(FinishTest, StatisticsButtonsAreOffUntilTheirWindowsExist) {
  table::frmFinish off(hooks);
  EXPECT_FALSE(ButtonOf(off, "Statistics")->isEnabled());
  EXPECT_FALSE(ButtonOf(off, "Highscore")->isEnabled());
  EXPECT_TRUE(ButtonOf(off, "New")->isEnabled());
  // Six buttons and five separators make eleven actions.
  EXPECT_EQ(off.Toolbar1()->actions().size(), 11);  // six buttons, five separators

  // Once a hook is set, its button is enabled and pressing it leaves the won dialog open.
  hooks.ShowHighScore = [this] { steps.push_back("high score"); };
  table::frmFinish on(hooks);
  on.show();
  ButtonOf(on, "Highscore")->trigger();
  EXPECT_TRUE(on.isVisible());
  EXPECT_EQ(steps, std::vector<QString>{"high score"});
}

TEST_F(FinishTest, TheSixButtonsAreReachedAndPressedByKeys) {
  hooks.ShowStatistics = [this] { steps.push_back("statistics"); };
  hooks.ShowHighScore = [this] { steps.push_back("high score"); };
  table::frmFinish f(hooks);
  f.show();
  f.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(f.isActiveWindow());
  const auto focused = [&f] {
    auto* b = qobject_cast<QToolButton*>(f.focusWidget());
    return b ? b->text() : QStringLiteral("no button");
  };
  const QStringList column{"New Game",   "Select Game", "Restart Game",
                           "Statistics", "High Score",  "Close"};
  // The first button shows its focus mark from the start, before any key moved the focus.
  auto* newGame = qobject_cast<QToolButton*>(f.focusWidget());
  ASSERT_NE(newGame, nullptr);
  // The focused button is captured with focus and again without it. The two images must differ,
  // showing that a focus mark is drawn.
  const QImage marked = newGame->grab().toImage();
  newGame->clearFocus();
  EXPECT_NE(marked, newGame->grab().toImage()) << "no focus mark on the focused button";
  newGame->setFocus(Qt::OtherFocusReason);
  // Starts from the focused button and presses the key six times, once per button. A full cycle
  // therefore ends back on New Game.
  const auto walk = [&](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QStringList seen{focused()};
    for (int i = 0; i < column.size(); ++i) {
      QTest::keyClick(f.focusWidget(), Qt::Key(key), mods);
      seen << focused();
    }
    return seen;
  };
  // From the first button down the column and round again, by Tab and by Down; back by Up and
  // Shift+Tab.
  EXPECT_EQ(walk(Qt::Key_Tab), column + QStringList{"New Game"});
  EXPECT_EQ(walk(Qt::Key_Down), column + QStringList{"New Game"});
  // Up from the first button wraps to Close, then climbs the column in reverse.
  QStringList up{"New Game"};
  for (auto b = column.rbegin(); b != column.rend(); ++b) up << *b;
  EXPECT_EQ(walk(Qt::Key_Up), up);
  EXPECT_EQ(walk(Qt::Key_Tab, Qt::ShiftModifier), up);

  // Space and Enter press the button that holds the focus, and only that one.
  struct Case {
    const char* key;
    int press;
    std::vector<QString> steps;
  };
  const Case cases[] = {
      {"Statistics", Qt::Key_Space, {"statistics"}},
      {"Highscore", Qt::Key_Return, {"high score"}},
      {"Highscore", Qt::Key_Enter, {"high score"}},
      {"Restart", Qt::Key_Space, {"start Klondike 482"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    f.show();
    // Gives the focus directly to the button under test.
    f.Toolbar1()->widgetForAction(ButtonOf(f, c.key))->setFocus(Qt::TabFocusReason);
    steps.clear();
    QTest::keyClick(f.focusWidget(), Qt::Key(c.press),
                    c.press == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(steps, c.steps);
  }
}

TEST_F(FinishTest, AGameStartedFromTheModalDialogIsDealtBeforeItReturns) {
  // ShowFinish blocks in a modal loop. This zero timer presses Restart inside it, so the deal must
  // be recorded before "returned".
  QTimer::singleShot(0, [this] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<table::frmFinish*>(w); f && f->isVisible())
        ButtonOf(*f, "Restart")->trigger();
  });
  table::ShowFinish(hooks);
  steps.push_back("returned");
  EXPECT_EQ(steps, (std::vector<QString>{"start Klondike 482", "returned"}));
}

}  // namespace
