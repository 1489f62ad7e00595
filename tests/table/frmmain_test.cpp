// The table window over the real engine, catalogue and score store, started the way the
// program starts: mLoad.Main with the application's host, the splash passed by hand.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/programhost.h"
#include "art/artresources.h"
#include "core/cdata.h"
#include "core/frmdata.h"
#include "engine/context.h"
#include "records/cscore.h"
#include "platform/clock.h"
#include "startup/frmsplash.h"
#include "startup/mload.h"
#include "table/frmfinish.h"
#include "table/frmmain.h"
#include "table/frmselect.h"
#include "table/tableview.h"
#include "engine/mgen.h"
#include "engine/mplay.h"
#include "table/picback.h"
#include "tests/support/temphome.h"
#include "tests/table/startedprogram.h"

namespace {

class CountingHost : public app::ProgramHost {
 public:
  int shown = 0;
  int chooser = 0;
  void ShowMainWindow() override {
    ++shown;
    ProgramHost::ShowMainWindow();
  }
  void ShowChooser() override { ++chooser; }
};

class TableWindowTest : public TempHomeTest {
 protected:
  void SetUp() override {
    TempHomeTest::SetUp();
    // Game times come from this clock alone, so a slow machine cannot add a second.
    platform::SetClock([this] { return now; });
    host = std::make_unique<CountingHost>();
    main = tabletest::StartProgram(*host);
    ASSERT_NE(main, nullptr);
    main->SetExitAction([this] { ++exits; });
    core::oData->SetAutoplay(0);
  }

  void TearDown() override {
    tabletest::StopProgram();
    host.reset();
    platform::SetClock({});
    TempHomeTest::TearDown();
  }

  void PassSplash() {
    ASSERT_NE(startup::Splash(), nullptr);
    startup::Splash()->Timer1_Timer();
  }

  engine::EngineContext& ctx() { return table::MainWindow()->Context(); }

  void Start(const QString& name = QStringLiteral("Klondike"), std::int64_t number = 7) {
    engine::mGen::StartGame(ctx(), name, core::GameNumber(number));
    ASSERT_TRUE(core::oData->GameRunning()) << name.toStdString();
  }

  // One stock press: one card turned, one recorded move.
  void StockPress() {
    const int id = ctx().oArray.GetTopPicID(1, 0);
    ASSERT_GE(id, 0);
    engine::mPlay::CardMouseDown(ctx(), id, 100, 100);
    engine::mPlay::CardMouseUp(ctx(), id);
  }

  QString ScoreFile() const { return core::oData ? core::oData->AppDir() + "Player1.sre" : scoreFile; }
  int ScoreLines(const QString& file) const {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return int(f.readAll().count('\n'));
  }

  // A field of the score file's last line: "moves" or "won"; "none" without a line.
  std::string LastResult(const char* field) const {
    QFile f(ScoreFile());
    if (!f.open(QIODevice::ReadOnly)) return "none";
    const QList<QByteArray> fields = f.readAll().trimmed().split('\n').last().split(',');
    if (fields.size() != 7) return "none";
    return fields[qstrcmp(field, "moves") == 0 ? 4 : 6].toStdString();
  }

  // Ticks a replay timer by hand until it stops; the count of ticks it took.
  int RunReplay(QTimer& timer, bool forward) {
    int ticks = 0;
    while (timer.isActive() && ticks < 1000) {
      ++ticks;
      forward ? main->tmrForward_Timer() : main->tmrBackward_Timer();
    }
    return ticks;
  }

  QDateTime now{QDate(2026, 12, 14), QTime(10, 15, 0)};
  std::unique_ptr<CountingHost> host;
  table::frmMain* main = nullptr;
  int exits = 0;
  QString scoreFile;
};

TEST(TableLayout, SurfaceCentredTwentyTwipsLeftAndCutEquallyWhenNarrow) {
  struct Case {
    double inner;
    double left;
  };
  for (const Case c : {Case{19200, 1840}, Case{15480, -20}, Case{12000, -1760}, Case{15481, -19.5}})
    EXPECT_DOUBLE_EQ(table::PicBackLeft(c.inner), c.left) << c.inner;
}

TEST(TableLayout, ToolbarBandAndMinimisedKeepsTheTableArea) {
  table::TableLayout shown = table::LayoutFor(19200, 12000, 1, false, {});
  EXPECT_EQ(shown.MainTop, 380);
  EXPECT_EQ(shown.MainHeight, 12000 - 380);
  table::TableLayout hidden = table::LayoutFor(19200, 12000, 0, false, shown);
  EXPECT_EQ(hidden.MainTop, 0);
  EXPECT_EQ(hidden.MainHeight, 12000);
  // Minimised: the window reports a tiny client area; the table area keeps its size.
  table::TableLayout minimised = table::LayoutFor(300, 0, 1, true, shown);
  EXPECT_EQ(minimised.MainWidth, 19200);
  EXPECT_EQ(minimised.MainHeight, 12000 - 380);
  EXPECT_DOUBLE_EQ(minimised.BackLeft, 1840);
  EXPECT_EQ(minimised.BackTop, 0);
}

TEST_F(TableWindowTest, StartUpLoadsTheHiddenTableBeforeTheSplash) {
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(main->windowTitle(), "Deckmoor 2004 11.0");
  EXPECT_FALSE(core::oData->Icon().isNull());
  EXPECT_GE(core::oData->TotalGames(), 350);  // registration ran before the splash
  ASSERT_NE(startup::Splash(), nullptr);
  EXPECT_EQ(startup::Splash()->lblVersion()->text(), "Version : 11.0");
  EXPECT_EQ(startup::Splash()->Timer1().interval(), 3000);
  EXPECT_TRUE(startup::Splash()->Timer1().isActive());
  EXPECT_EQ(main->PicBack()->size(), QSize(1032, 747));
}

// Built hidden, the table keeps its background for its first showing; then it is painted.
TEST_F(TableWindowTest, TheBackgroundIsPaintedWhenTheTableFirstShows) {
  EXPECT_TRUE(main->PicBack()->BackingImage().isNull());
  main->show();
  const QImage& back = main->PicBack()->BackingImage();
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.size(), QSize(1032, 747) * back.devicePixelRatio());
  EXPECT_NE(back.pixel(10, 10), back.pixel(10, back.height() - 10));  // the default gradient
}

TEST_F(TableWindowTest, SplashEndsOnceByClickKeyOrTick) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    if (way > 0) {
      TearDown();
      SetUp();
    }
    startup::frmSplash* s = startup::Splash();
    ASSERT_NE(s, nullptr);
    // A key that gives no character leaves it.
    QTest::keyClick(s, Qt::Key_Shift);
    QTest::keyClick(s, Qt::Key_F5);
    EXPECT_EQ(host->shown, 0);
    if (way == 0) QTest::mouseClick(s, Qt::LeftButton);
    if (way == 1) {
      QTest::keyClick(s, Qt::Key_A);
      QCoreApplication::processEvents();  // the keys behind it come first
    }
    if (way == 2) s->Timer1_Timer();
    EXPECT_EQ(startup::Splash(), nullptr);
    EXPECT_EQ(host->shown, 1);
    EXPECT_EQ(host->chooser, 1);
    EXPECT_TRUE(main->isVisible());
    // Whatever else arrives afterwards brings nothing up again.
    startup::mLoad::ShowMain();
    EXPECT_EQ(host->shown, 1);
  }
}

TEST_F(TableWindowTest, MenusKeepCaptionsShortcutsAndIndexes) {
  using F = table::frmMain;
  struct Row {
    F::Menu menu;
    int index;
    const char* caption;
    QKeySequence key;
  };
  const Row rows[] = {
      {F::File, 1, "&New Game", QKeySequence(Qt::Key_F2)},
      {F::File, 2, "&Select Game", QKeySequence(Qt::Key_F3)},
      {F::File, 4, "&Restart Game", QKeySequence(Qt::CTRL | Qt::Key_F2)},
      {F::File, 5, "&Close Game", QKeySequence(Qt::Key_F12)},
      {F::File, 7, "Select a Number", QKeySequence(Qt::CTRL | Qt::Key_F12)},
      {F::File, 9, "Recent Games", {}},
      {F::File, 11, "E&xit", {}},
      {F::Game, 1, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {F::Game, 2, "&Redo", QKeySequence(Qt::CTRL | Qt::Key_X)},
      {F::Game, 4, "Autoplay", QKeySequence(Qt::Key_F7)},
      {F::Game, 6, "U&ndo All", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {F::Game, 7, "R&edo All", QKeySequence(Qt::CTRL | Qt::Key_V)},
      {F::Game, 9, "View Toolbar", {}},
      {F::Replay, 1, "&Forward", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
      {F::Replay, 2, "&Back", QKeySequence(Qt::SHIFT | Qt::Key_F2)},
      {F::Replay, 4, "Replay &All", {}},
      {F::Replay, 6, "Sto&p", {}},
      {F::Fav, 1, "&Add to Favorites", QKeySequence(Qt::CTRL | Qt::Key_A)},
      {F::Fav, 2, "&Organize Favorites", QKeySequence(Qt::CTRL | Qt::Key_F)},
      {F::Fav, 4, "&Play from Favorites", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {F::Stat, 1, "&Game Statistics", QKeySequence(Qt::Key_F4)},
      {F::Stat, 2, "&Session Statistics", {}},
      {F::Stat, 4, "&High Scores", QKeySequence(Qt::Key_F9)},
      {F::Stat, 6, "&Log Statistics", {}},
      {F::Tools, 1, "Customize", QKeySequence(Qt::CTRL | Qt::Key_U)},
      {F::Tools, 3, "&Players", QKeySequence(Qt::CTRL | Qt::Key_L)},
      {F::Tools, 5, "&History", QKeySequence(Qt::CTRL | Qt::Key_H)},
      {F::Help, 1, "Rules", QKeySequence(Qt::Key_F1)},
      {F::Help, 2, "Contents", {}},
      {F::Help, 4, "About...", {}},
  };
  auto item = [&](F::Menu m, int i) -> QAction* {
    switch (m) {
      case F::File: return main->mFile(i);
      case F::Game: return main->mGame(i);
      case F::Replay: return main->mReplay(i);
      case F::Fav: return main->mFav(i);
      case F::Stat: return main->mStat(i);
      case F::Tools: return main->mTools(i);
      case F::Help: return main->mHelp(i);
      default: return nullptr;
    }
  };
  for (const Row& r : rows) {
    QAction* a = item(r.menu, r.index);
    ASSERT_NE(a, nullptr) << r.caption;
    EXPECT_EQ(a->text(), QString::fromLatin1(r.caption));
    EXPECT_EQ(a->shortcut(), r.key) << r.caption;
  }
  for (auto [m, i] : {std::pair{F::File, 3}, {F::File, 6}, {F::File, 8}, {F::File, 10}, {F::Game, 3},
                      {F::Game, 5}, {F::Game, 8}, {F::Replay, 3}, {F::Replay, 5}, {F::Fav, 3},
                      {F::Stat, 3}, {F::Stat, 5}, {F::Tools, 2}, {F::Tools, 4}, {F::Help, 3}})
    EXPECT_TRUE(item(m, i)->isSeparator()) << int(m) << " " << i;
  const QStringList tops = {"&File", "&Game", "&Replay", "Favorites", "Statistics", "&Tools", "&Help"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(main->TopMenu(i)->title(), tops[i]);
  // The bar ends with three empty spacers and the read-out.
  const QList<QAction*> bar = main->menuBar()->actions();
  ASSERT_EQ(bar.size(), 13);
  for (int i = 7; i < 13; ++i) EXPECT_EQ(bar[i]->text(), QString());
  EXPECT_EQ(bar[10], main->mScore());
  EXPECT_EQ(bar[12], main->mMoves());
  EXPECT_FALSE(main->mReplay(6)->isEnabled());
}

TEST_F(TableWindowTest, ToolbarHasSixteenButtonsSharingTheMenuActions) {
  struct Button {
    int index;
    const char* key;
    const char* tip;
    QAction* action;
  };
  const Button buttons[] = {{1, "New", "New Game", main->mFile(1)},
                            {2, "Select", "Select Game", main->mFile(2)},
                            {3, "Restart", "Restart Game", main->mFile(4)},
                            {5, "Autoplay", "Autoplay", main->mGame(4)},
                            {7, "Undo", "Undo", main->mGame(1)},
                            {8, "Redo", "Redo", main->mGame(2)},
                            {10, "Back", "Replay Back", main->mReplay(2)},
                            {11, "ReplayStop", "Replay Stop", main->mReplay(6)},
                            {12, "Forward", "Replay Forward", main->mReplay(1)},
                            {14, "Statistics", "Statistics", main->mStat(1)},
                            {16, "Help", "Help", main->mHelp(1)}};
  PassSplash();  // the buttons are made when the window first shows
  EXPECT_EQ(main->Toolbar1()->actions().size(), 16);
  for (const Button& b : buttons) {
    EXPECT_EQ(main->Button(b.index), b.action) << b.key;
    EXPECT_EQ(b.action->data().toString(), b.key);
    EXPECT_EQ(b.action->toolTip(), b.tip);
    EXPECT_FALSE(b.action->icon().isNull()) << b.key;
  }
  for (int sep : {4, 6, 9, 13, 15}) EXPECT_TRUE(main->Button(sep)->isSeparator()) << sep;
  // The handler clicks the button's own action; a separator or no button does nothing.
  for (int none : {-1, 0, 4, 17}) main->Toolbar1_ButtonClick(none);
  QSignalSpy autoplay(main->Button(5), &QAction::triggered);
  const std::int16_t before = core::oData->Autoplay();
  main->Toolbar1_ButtonClick(5);
  EXPECT_EQ(autoplay.count(), 1);
  EXPECT_NE(core::oData->Autoplay(), before);
}

TEST_F(TableWindowTest, WithoutAGameOnlyTheGameFreeCommandsAreEnabled) {
  PassSplash();
  main->tmrMain_Timer();
  for (QAction* a : {main->mFile(4), main->mFile(5), main->mFav(1), main->mTools(5), main->mGame(1),
                     main->mGame(2), main->mGame(6), main->mGame(7), main->mReplay(1), main->mReplay(2),
                     main->mReplay(4)})
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  for (QAction* a : {main->mFile(1), main->mFile(2), main->mFile(7), main->mHelp(1)})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  // An empty recent list: item 1 alone shows, empty, and starts nothing.
  EXPECT_TRUE(main->mRecent(1)->isVisible());
  EXPECT_EQ(main->mRecent(1)->text(), QString());
  for (int i = 2; i <= 5; ++i) EXPECT_FALSE(main->mRecent(i)->isVisible());
  main->mRecent_Click(1);
  EXPECT_FALSE(core::oData->GameRunning());
  EXPECT_TRUE(messages.empty());
}

TEST_F(TableWindowTest, ShortcutsRunTheirItemsAndADisabledItemsNothing) {
  PassSplash();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  core::oData->SetLastGName("Klondike");
  main->tmrMain_Timer();
  QTest::keyClick(main, Qt::Key_F12);  // Close Game: disabled without a game
  EXPECT_TRUE(messages.empty());
  QTest::keyClick(main, Qt::Key_F2);
  ASSERT_TRUE(core::oData->GameRunning());
  EXPECT_TRUE(main->windowTitle().startsWith("Deckmoor 2004 11.0 [Klondike] [Player1] ["));
  StockPress();
  main->tmrMain_Timer();
  EXPECT_EQ(ctx().oTrans->GetTransID(), 1);
  QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ctx().oTrans->GetTransID(), 0);
  main->tmrMain_Timer();
  QTest::keyClick(main, Qt::Key_Z, Qt::ControlModifier);  // nothing left: Undo is disabled
  EXPECT_EQ(ctx().oTrans->GetTransID(), 0);
  QTest::keyClick(main, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(ctx().oTrans->GetTransID(), 1);
  QTest::keyClick(main, Qt::Key_F12);
  EXPECT_FALSE(core::oData->GameRunning());
  EXPECT_EQ(ScoreLines(ScoreFile()), 1);
}

TEST_F(TableWindowTest, ReadOutShowsWhatItsOptionsAllowAndStoresTheResult) {
  PassSplash();
  main->tmrTime_Timer();
  EXPECT_EQ(main->mScore()->text(), QString());
  Start();
  StockPress();
  StockPress();
  // The score uses the time stored by the previous tick: 36 s are 12 points off.
  core::oData->SetCurTime(36);
  core::oData->SetCurMoves(0);
  main->tmrTime_Timer();
  EXPECT_EQ(main->mScore()->text(), "Score :-12");
  EXPECT_EQ(main->mTime()->text(), "Time :0:00:00");
  EXPECT_EQ(main->mMoves()->text(), "Moves :2");
  EXPECT_EQ(core::oData->CurScore(), -12);
  EXPECT_EQ(core::oData->CurMoves(), 2);
  EXPECT_EQ(core::oData->CurTime(), 0);
  core::oData->SetShowScore(0);
  core::oData->SetShowMoves(2);
  core::oData->SetCurTime(300);
  main->tmrTime_Timer();
  EXPECT_EQ(main->mScore()->text(), QString());
  EXPECT_EQ(main->mMoves()->text(), QString());
  EXPECT_EQ(main->mTime()->text(), "Time :0:00:00");
  EXPECT_EQ(core::oData->CurScore(), -101);  // stored while hidden: 300 / 3 + 2 / 2
  now = now.addSecs(3661);
  main->tmrTime_Timer();
  EXPECT_EQ(main->mTime()->text(), "Time :1:01:01");
  EXPECT_EQ(core::oData->CurTime(), 3661);
}

// The read-out's tick (a lost game) and the win store moves at the store's width, so a long
// game keeps its count either way.
TEST_F(TableWindowTest, FortyThousandMovesAreStoredWhetherTheGameIsLostOrWon) {
  PassSplash();
  const auto playMoves = [&] {
    Start();
    const int id = ctx().oArray.GetTopPicID(1, 0);
    ASSERT_GE(id, 0);
    const engine::CardState& c = ctx().Cards[id];
    for (int i = 0; i < 40000; ++i) ctx().oTrans->SaveTrans(id, c.Cell, c.Pile, c.Pos, 0, 0);
    main->tmrTime_Timer();
  };
  const auto lastMoves = [&] { return LastResult("moves") + " won " + LastResult("won"); };
  playMoves();
  main->mFile_Click(5);  // Close Game: lost
  EXPECT_EQ(lastMoves(), "40000 won 0");
  playMoves();
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  engine::mGen::WinGame(ctx());
  EXPECT_EQ(lastMoves(), "40000 won 1");
  EXPECT_EQ(ScoreLines(ScoreFile()), 2);
}

// The program as it is wired runs the after-move pass: this deal goes home by Autoplay alone,
// and the won dialog opens inside the start.
TEST_F(TableWindowTest, AutoplayAloneWinsADealThatGoesHomeByItself) {
  PassSplash();
  for (const std::int16_t autoplay : {0, 1}) {
    core::oData->SetAutoplay(autoplay);
    // The deal lets events run card by card: the watch looks at every turn until a dialog shows.
    QString shown = "nothing";
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        shown = w->windowTitle();
        w->close();
      }
    });
    watch.start(0);
    engine::mGen::StartGame(ctx(), "Treasure Island", core::GameNumber(418273042));
    watch.stop();
    EXPECT_EQ(shown, autoplay ? "Congrats" : "nothing") << autoplay;
    EXPECT_EQ(core::oData->GameRunning(), !autoplay) << autoplay;
  }
  EXPECT_EQ(LastResult("won"), "1");
  EXPECT_EQ(ScoreLines(ScoreFile()), 2);  // the game without Autoplay ended as lost
}

TEST_F(TableWindowTest, AMenuOpenedByKeysStaysOpenAndWalksWhileTheReadOutTicks) {
  PassSplash();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  Start();
  QMenuBar* bar = main->menuBar();
  // One second on the clock, both timers fired: what the running game does between two keys.
  const auto tick = [&] {
    now = now.addSecs(1);
    main->tmrTime_Timer();
    main->tmrMain_Timer();
    QCoreApplication::processEvents();
  };
  const auto key = [&](Qt::Key k) {
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : static_cast<QWidget*>(bar), k);
  };
  tick();
  QTest::keyClick(main, Qt::Key_G, Qt::AltModifier);
  ASSERT_EQ(QApplication::activePopupWidget(), main->TopMenu(1));
  tick();
  EXPECT_EQ(bar->activeAction(), main->TopMenu(1)->menuAction());
  for (int right = 2; right <= 4; ++right) {
    key(Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), main->TopMenu(right)) << right;
    tick();
  }
  // Opened from its neighbour the menu has its first item current; Down moves to the second.
  const QList<QAction*> stat = main->TopMenu(4)->actions();
  EXPECT_EQ(main->TopMenu(4)->activeAction(), stat.at(0));
  key(Qt::Key_Down);
  EXPECT_EQ(main->TopMenu(4)->activeAction(), stat.at(1));
  EXPECT_EQ(stat.at(1)->text(), "&Session Statistics");
  tick();
  EXPECT_EQ(QApplication::activePopupWidget(), main->TopMenu(4));
  // Escape closes the menu and leaves the bar taken by the keyboard, its title current; the
  // ticks held back while the menu was open show at once, and the read-out follows the moves
  // though the bar keeps the focus.
  key(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(bar->activeAction(), main->TopMenu(4)->menuAction());
  EXPECT_TRUE(bar->hasFocus());
  tick();
  EXPECT_EQ(main->mTime()->text(), "Time :0:00:07");
  EXPECT_EQ(main->mMoves()->text(), "Moves :0");
  StockPress();
  tick();
  EXPECT_EQ(main->mTime()->text(), "Time :0:00:08");
  EXPECT_EQ(main->mMoves()->text(), "Moves :1");
}

// What the menus and the toolbar offer as a game goes on, after the 100 ms tick has caught up.
// Each row names the items on; the toolbar's buttons must show the same as their menu items.
TEST_F(TableWindowTest, UndoRedoAndReplayItemsFollowTheGame) {
  PassSplash();
  struct Item {
    const char* name;
    QAction* menu;
    int button;  // 0: no button
  };
  const Item items[] = {{"Undo", main->mGame(1), 7},        {"Redo", main->mGame(2), 8},
                        {"UndoAll", main->mGame(6), 0},     {"RedoAll", main->mGame(7), 0},
                        {"Forward", main->mReplay(1), 12},  {"Back", main->mReplay(2), 10},
                        {"ReplayAll", main->mReplay(4), 0}, {"Stop", main->mReplay(6), 11},
                        {"Restart", main->mFile(4), 3},     {"Close", main->mFile(5), 0}};
  const auto state = [&] {
    main->tmrMain_Timer();
    QStringList on;
    for (const Item& i : items) {
      if (i.menu->isEnabled()) on << i.name;
      if (i.button) {
        QWidget* b = main->Toolbar1()->widgetForAction(main->Button(i.button));
        if (!b || b->isEnabled() != i.menu->isEnabled()) on << QString("button:") + i.name;
      }
    }
    return on.join(' ').toStdString();
  };
  struct Row {
    const char* when;
    std::function<void()> step;
    const char* on;
  };
  const Row rows[] = {
      {"fresh deal", [&] { Start(); }, "Restart Close"},
      {"after a move", [&] { StockPress(); }, "Undo UndoAll Back ReplayAll Restart Close"},
      {"after a second move and one undo", [&] { StockPress(); main->mGame_Click(1); },
       "Undo Redo UndoAll RedoAll Forward Back ReplayAll Restart Close"},
      {"after Undo All", [&] { main->mGame_Click(6); }, "Redo RedoAll Forward ReplayAll Restart Close"},
      {"during a replay", [&] { main->mReplay_Click(1); main->tmrForward_Timer(); }, "Stop Restart Close"},
      {"replay run out", [&] { RunReplay(main->tmrForward(), true); },
       "Undo UndoAll Back ReplayAll Restart Close"},
      {"game closed", [&] { main->mFile_Click(5); }, ""},
  };
  for (const Row& r : rows) {
    r.step();
    EXPECT_EQ(state(), r.on) << r.when;
  }
}

TEST_F(TableWindowTest, BackStepsOnceATickAndStopsOnTheTickAfter) {
  PassSplash();
  Start();
  for (int i = 0; i < 3; ++i) StockPress();
  ASSERT_EQ(ctx().oTrans->GetTransID(), 3);
  main->tmrMain_Timer();
  main->mReplay_Click(2);
  EXPECT_TRUE(main->tmrBackward().isActive());
  main->tmrMain_Timer();
  EXPECT_FALSE(main->mGame(1)->isEnabled());  // no undo while a replay runs
  EXPECT_EQ(RunReplay(main->tmrBackward(), false), 4);
  EXPECT_EQ(ctx().oTrans->GetTransID(), 0);
  EXPECT_FALSE(main->mReplay(6)->isEnabled());
}

TEST_F(TableWindowTest, ReplayAllUndoesAtOnceThenRedoesOnePerTick) {
  PassSplash();
  Start();
  for (int i = 0; i < 5; ++i) StockPress();
  main->mReplay_Click(4);
  EXPECT_EQ(ctx().oTrans->GetTransID(), 0);
  EXPECT_TRUE(main->tmrForward().isActive());
  main->tmrForward_Timer();
  EXPECT_TRUE(main->mReplay(6)->isEnabled());
  EXPECT_EQ(ctx().oTrans->GetTransID(), 1);
  EXPECT_EQ(RunReplay(main->tmrForward(), true), 5);
  EXPECT_EQ(ctx().oTrans->GetTransID(), 5);
  EXPECT_FALSE(main->mReplay(6)->isEnabled());
}

TEST_F(TableWindowTest, AReplayTickWithoutAGameStopsTheReplay) {
  PassSplash();
  main->tmrForward().start();
  main->tmrForward_Timer();
  EXPECT_FALSE(main->tmrForward().isActive());
}

TEST_F(TableWindowTest, AutoplayTogglesToOneOrZero) {
  PassSplash();
  for (auto [before, after] : {std::pair{1, 0}, {0, 1}, {2, 1}, {-1, 1}}) {
    core::oData->SetAutoplay(std::int16_t(before));
    main->mGame_Click(4);
    EXPECT_EQ(core::oData->Autoplay(), after) << before;
    main->tmrMain_Timer();
    EXPECT_EQ(main->mGame(4)->isChecked(), after != 0);
  }
}

TEST_F(TableWindowTest, ViewToolbarMovesTheTableAreaAndSurvivesARestart) {
  PassSplash();
  main->resize(1300, 800);
  QCoreApplication::processEvents();
  ASSERT_EQ(core::oData->ShowToolbar(), 1);
  EXPECT_EQ(main->Layout().MainTop, 380);
  EXPECT_DOUBLE_EQ(main->Layout().BackLeft, table::PicBackLeft(main->InnerWidthTwips()));
  main->mGame_Click(9);
  EXPECT_EQ(core::oData->ShowToolbar(), 0);
  EXPECT_EQ(main->Layout().MainTop, 0);
  EXPECT_EQ(main->Layout().MainHeight, main->InnerHeightTwips());
  EXPECT_FALSE(main->Toolbar1()->isVisible());
  main->tmrMain_Timer();
  EXPECT_FALSE(main->mGame(9)->isChecked());
  TearDown();
  SetUp();
  EXPECT_EQ(core::oData->ShowToolbar(), 0);
  EXPECT_EQ(main->Layout().MainTop, 0);
}

TEST_F(TableWindowTest, NothingMovesMidDragAndANewGameEndsTheDrag) {
  PassSplash();
  Start();
  StockPress();  // a waste card to pick up
  const int picked = ctx().oArray.GetTopPicID(2, 0);
  ASSERT_GE(picked, 0);
  engine::mPlay::CardMouseDown(ctx(), picked, 500, 700);
  ASSERT_TRUE(ctx().Drag.Dragging);
  engine::mPlay::CardMouseMove(ctx(), picked, 2500, 2700);
  const std::int32_t id = ctx().oTrans->GetTransID();
  main->mReplay_Click(2);
  main->tmrBackward_Timer();
  main->mGame_Click(1);
  main->mGame_Click(6);
  EXPECT_EQ(ctx().oTrans->GetTransID(), id);
  EXPECT_TRUE(ctx().Drag.Dragging);
  // Redo wins nothing either; then a new game while the card is still held.
  main->mFile_Click(1);
  ASSERT_TRUE(core::oData->GameRunning());
  EXPECT_FALSE(ctx().Drag.Dragging);
  const engine::CardState before = ctx().Cards[picked];
  engine::mPlay::CardMouseMove(ctx(), picked, 5000, 5000);
  engine::mPlay::CardMouseUp(ctx(), picked);
  EXPECT_EQ(ctx().Cards[picked].Left, before.Left);
  EXPECT_EQ(ctx().Cards[picked].Top, before.Top);
  EXPECT_EQ(ctx().Cards[picked].Cell, before.Cell);
  EXPECT_EQ(ctx().oTrans->GetTransID(), 0);
}

TEST_F(TableWindowTest, InputDuringADealIsIgnoredAndACloseWaitsForIt) {
  PassSplash();
  core::oData->SetLastGName("Klondike");
  int deals = 0;
  int closesTried = 0;
  // Fires inside the deal, which lets pending events run card by card.
  QTimer::singleShot(0, main, [&] {
    EXPECT_TRUE(engine::mGen::DealInProgress(ctx()));
    const std::uint64_t counter = ctx().GameCounter;
    main->mFile(1)->trigger();  // F2 again: ignored
    EXPECT_EQ(ctx().GameCounter, counter);
    main->close();
    ++closesTried;
  });
  const std::uint64_t before = ctx().GameCounter;
  main->mFile(1)->trigger();
  deals = int(ctx().GameCounter - before);
  EXPECT_EQ(closesTried, 1);
  EXPECT_EQ(deals, 1);
  // The close ran once the handler returned: the game was stored as lost, then shut down.
  const QString file = core::oData ? ScoreFile() : QString();
  for (int i = 0; i < 20 && startup::mLoad::Running(); ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(startup::mLoad::Running());
  EXPECT_EQ(core::oData, nullptr);
  EXPECT_EQ(ScoreLines(file), 1);
}

TEST_F(TableWindowTest, CloseStoresTheRunningGameAsLostAndExitStoresNothing) {
  PassSplash();
  Start();
  const QString file = ScoreFile();
  main->mFile_Click(11);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(ScoreLines(file), 0);
  EXPECT_TRUE(startup::mLoad::Running());
  main->close();
  EXPECT_FALSE(startup::mLoad::Running());
  EXPECT_EQ(ScoreLines(file), 1);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().trimmed().endsWith(",0")) << "stored as lost";
}

// The start-up's steps in their order: the identity stored, then the table loaded whole with
// the engine start-up, then the program's icon taken from it, then the splash.
class StartUpTest : public TempHomeTest {};
TEST_F(StartUpTest, TheTableLoadsAfterTheIdentityAndBeforeTheIconAndTheSplash) {
  struct NotingHost : app::ProgramHost {
    mutable QStringList noted;
    void ShowChooser() override {}
    void LoadMainWindow() override {
      noted << "load: " + core::oData->ProdName() + (startup::Splash() ? " splash" : "");
      ProgramHost::LoadMainWindow();
      noted << QStringLiteral("loaded: %1 games").arg(core::oData->TotalGames());
    }
    QIcon MainWindowIcon() const override {
      noted << QStringLiteral("icon") + (core::oData->Icon().isNull() ? "" : " set before");
      return ProgramHost::MainWindowIcon();
    }
  } host;
  table::frmMain* main = tabletest::StartProgram(host);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(host.noted, (QStringList{"load: Deckmoor 2004 11.0", "loaded: 350 games", "icon"}));
  EXPECT_EQ(core::oData->Icon().cacheKey(), main->windowIcon().cacheKey());
  EXPECT_NE(startup::Splash(), nullptr);
  tabletest::StopProgram();
}

// The close stores the game, then the shutdown releases the engine's objects, then the score
// store, then unloads the windows left, then oData, last.
class ShutdownTest : public TempHomeTest {};
TEST_F(ShutdownTest, ReleasesTheEngineThenTheScoreThenTheWindowsThenTheData) {
  struct NotingHost : app::ProgramHost {
    std::vector<std::string> noted;
    void ShowChooser() override {}
    std::string Alive() const {
      std::string alive;
      if (core::oData) alive += " data";
      // The engine's objects are released with the table's view and links; the context
      // itself goes with the window.
      if (const table::frmMain* m = table::MainWindow();
          m && dynamic_cast<table::TableView*>(&m->Context().view()))
        alive += " engine";
      if (records::oScore) alive += " score";
      if (core::DataLoaded()) alive += " frmData";
      return alive;
    }
    void ReleaseEngine() override {
      noted.push_back("engine:" + Alive());
      ProgramHost::ReleaseEngine();
    }
    void ReleaseScore() override {
      noted.push_back("score:" + Alive());
      ProgramHost::ReleaseScore();
    }
  } host;
  table::frmMain* main = tabletest::StartProgram(host);
  ASSERT_NE(main, nullptr);
  startup::Splash()->Timer1_Timer();
  engine::mGen::StartGame(main->Context(), "Klondike", core::GameNumber(7));
  const QString file = core::oData->AppDir() + "Player1.sre";
  main->close();
  host.noted.push_back("after:" + host.Alive() + (startup::Splash() ? " splash" : ""));
  EXPECT_EQ(host.noted, (std::vector<std::string>{"engine: data engine score frmData",
                                                   "score: data score frmData", "after:"}));
  QFile f(file);
  EXPECT_TRUE(f.exists()) << "the running game was stored before the score store went";
  tabletest::StopProgram();
}

TEST_F(TableWindowTest, ARecentEntryNamingNoGameLeavesTheRunningGame) {
  PassSplash();
  Start();
  const QString caption = main->windowTitle();
  const std::uint64_t counter = ctx().GameCounter;
  core::oData->WriteSetting("Recent", "1", "No Such Game");
  main->tmrMain_Timer();
  EXPECT_EQ(main->mRecent(1)->text(), "&1 No Such Game");
  main->mRecent_Click(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Deckmoor 2004 11.0");
  EXPECT_TRUE(core::oData->GameRunning());
  EXPECT_EQ(ctx().GameCounter, counter);
  EXPECT_EQ(main->windowTitle(), caption);
}

TEST_F(TableWindowTest, AnUnwritableScoreFileGivesOneMessageThenShutsDown) {
  PassSplash();
  Start();
  // A folder where the score file should be: appending to it fails.
  ASSERT_TRUE(QDir().mkpath(ScoreFile()));
  main->close();
  EXPECT_FALSE(startup::mLoad::Running());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Deckmoor 2004 11.0");
}

TEST_F(TableWindowTest, F9ShowsTheHighScoresOverTheTableWithAndWithoutAGame) {
  PassSplash();
  for (bool game : {false, true}) {
    if (game) Start();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QWidget* shown = nullptr;
    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "High Score") shown = w;
      if (!shown) return;
      owner = shown->parentWidget();
      QTest::keyClick(shown, Qt::Key_Escape);
    });
    QTest::keyClick(main, Qt::Key_F9);
    EXPECT_NE(shown, nullptr) << game;
    EXPECT_EQ(owner, main) << game;
    EXPECT_EQ(core::oData->GameRunning(), game);
  }
}

TEST_F(TableWindowTest, EveryStatisticsOpenerShowsItsWindowModally) {
  PassSplash();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  // Each opened window is answered from inside its modal loop: its title and how many results
  // it holds are noted, then it is closed.
  QStringList opened;
  std::vector<int> loaded;
  std::vector<QWidget*> owners;
  const std::function<void()> closeNext = [&] {
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      opened << (w ? w->windowTitle() : QStringLiteral("none"));
      owners.push_back(w ? w->parentWidget() : nullptr);
      loaded.push_back(records::oScore->ScoreTop());
      if (w) w->close();
    });
  };
  // Opens the window behind `open`, then presses its Statistics button, then closes it.
  const auto through = [&](const std::function<void()>& open, const std::function<void(QWidget*)>& press) {
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(w, nullptr);
      closeNext();
      press(w);
      w->close();
    });
    open();
  };
  closeNext();
  QTest::keyClick(main, Qt::Key_F4);
  closeNext();
  main->Toolbar1_ButtonClick(14);
  closeNext();
  main->mStat(2)->trigger();
  const auto pressButton = [](QWidget* w) {
    auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdStat"));
    ASSERT_TRUE(b && b->isEnabled());
    b->click();
  };
  through([&] { host->ProgramHost::ShowChooser(); }, pressButton);
  through([&] { main->mFile(2)->trigger(); }, pressButton);
  Start();
  through([&] { engine::mGen::WinGame(ctx()); }, [](QWidget* w) {
    QAction* a = w->findChild<QAction*>(QStringLiteral("Statistics"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
  });
  EXPECT_EQ(opened, (QStringList{"Game Statistics", "Game Statistics", "Session Statistics", "Game Statistics",
                                 "Game Statistics", "Game Statistics"}));
  // Over the table from its menu, key and button; over the chooser or the won dialog from theirs.
  ASSERT_EQ(owners.size(), 6u);
  for (int i : {0, 1, 2}) EXPECT_EQ(owners[i], main) << i;
  for (int i : {3, 4, 5}) EXPECT_TRUE(owners[i] && owners[i] != main) << i;
  // From the won dialog the game just won is counted; every window gave its results back.
  EXPECT_EQ(loaded.back(), 1);
  EXPECT_EQ(records::oScore->ScoreTop(), 0);
}

// The chooser after the splash is File > Select Game, and the records buttons of the chooser and
// of the won dialog run the menu's commands, whose windows open over the dialog that asked.
TEST_F(TableWindowTest, TheDialogsOpenTheRecordsWindowsThroughTheMenusCommands) {
  using F = table::frmMain;
  PassSplash();
  QStringList noted;
  const auto name = [this](QWidget* w) {
    return w == main ? QStringLiteral("the table") : w->windowTitle();
  };
  // Runs `press` on the modal dialog that `open` shows and notes it and what opens over it, each
  // with its owner; closes both.
  const auto through = [&](const std::function<void()>& open,
                           const std::function<void(QWidget&)>& press) {
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      noted << name(dialog) + " over " + name(dialog->parentWidget());
      QTimer::singleShot(0, [&, dialog] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == dialog) return;
        noted << name(w) + " over " + name(w->parentWidget());
        w->close();
      });
      press(*dialog);
      dialog->close();
    });
    open();
  };
  const auto won = [&](const char* key) {
    Start();
    through([&] { engine::mGen::WinGame(ctx()); },
            [key](QWidget& w) { dynamic_cast<table::frmFinish&>(w).ButtonClick(key); });
  };
  won("Highscore");
  // The same commands wired anew reach every dialog's button.
  for (const auto& [item, what] :
       {std::pair{F::kGameStatistics, "statistics"}, std::pair{F::kHighScores, "high score"}})
    main->SetCommand(F::Stat, item, [&noted, name, what = QString::fromLatin1(what)] {
      noted << what + " command over " + name(QApplication::activeModalWidget());
    });
  through([&] { host->ProgramHost::ShowChooser(); },
          [](QWidget& w) { dynamic_cast<table::frmSelect&>(w).cmdStat_Click(); });
  won("Statistics");
  won("Highscore");
  const QString chooser = core::oData->ProdName();
  EXPECT_EQ(noted, (QStringList{"Congrats over the table", "High Score over Congrats",
                                chooser + " over the table", "statistics command over " + chooser,
                                "Congrats over the table", "statistics command over Congrats",
                                "Congrats over the table", "high score command over Congrats"}));
}

TEST_F(TableWindowTest, AddToFavoritesStoresTheDealOrSaysWhyNot) {
  PassSplash();
  Start("Klondike", 482);
  main->mFav_Click(1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Game <482> Successfully Added to Favorites Under <Klondike> Folder");
  QFile fav(core::oData->AppDir() + "fav.dat");
  ASSERT_TRUE(fav.open(QIODevice::ReadOnly));
  EXPECT_EQ(fav.readAll(), "\"Klondike\",482\r\n");
  fav.close();

  ASSERT_TRUE(fav.remove());
  ASSERT_TRUE(QDir().mkpath(fav.fileName()));
  main->mFav_Click(1);
  ASSERT_EQ(messages.size(), 2u);  // the failure, and no confirmation
  EXPECT_EQ(messages[1].icon, platform::MessageIcon::Critical);
  EXPECT_TRUE(messages[1].text.contains("fav.dat")) << messages[1].text.toStdString();
}

TEST_F(TableWindowTest, TheFavouritesAndPlayersCommandsOpenTheirWindowsOverTheTable) {
  PassSplash();
  QStringList opened;
  const auto closeWhenOpen = [&opened, this] {
    QTimer::singleShot(0, [&opened, this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      opened << w->windowTitle();
      EXPECT_EQ(w->parentWidget(), main);
      w->close();
    });
  };
  closeWhenOpen();
  main->mFav_Click(2);
  closeWhenOpen();
  main->mFav_Click(4);
  closeWhenOpen();
  main->mTools_Click(3);
  EXPECT_EQ(opened, (QStringList{"Organize Favorites", "Play from Favorites", "Players"}));
}

TEST_F(TableWindowTest, StatisticsLogOpensTheLogOverTheTableAndEscClosesIt) {
  PassSplash();
  Start();
  Start("Spider", 9);  // the Klondike game ends as lost: one stored result
  QString title;
  int rows = -1;
  QWidget* owner = nullptr;
  QTimer::singleShot(0, [&] {
    QWidget* log = QApplication::activeModalWidget();
    if (!log) return;
    title = log->windowTitle();
    owner = log->parentWidget();
    if (auto* view = log->findChild<QAbstractItemView*>()) rows = view->model()->rowCount();
    QTest::keyClick(log, Qt::Key_Escape);
  });
  main->mStat(6)->trigger();
  EXPECT_EQ(title, "Log Statistics");
  EXPECT_EQ(owner, main);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(core::oData->GameRunning());
}

TEST_F(TableWindowTest, BothExportButtonsAreLive) {
  PassSplash();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  QStringList live;
  const auto noteExportAndClose = [&] {
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == "Export Statistics" && b->isEnabled()) live << w->windowTitle();
      w->close();
    });
  };
  noteExportAndClose();
  main->mTools_Click(1);
  noteExportAndClose();
  main->mStat(1)->trigger();
  EXPECT_EQ(live, (QStringList{"Customize", "Game Statistics"}));
}

}  // namespace
