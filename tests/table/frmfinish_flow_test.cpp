// A catalogue game won through the engine: the win test inside the last move opens the won
// dialog, which stores the result through the real score store and may deal the next game.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QTimer>
#include <QToolBar>
#include <memory>

#include "art/artresources.h"
#include "catalogue/catalogue.h"
#include "engine/context.h"
#include "engine/mfunc_time.h"
#include "engine/mgen.h"
#include "platform/soundoutput.h"
#include "recordwindows/frmhighscore.h"
#include "table/frmfinish.h"
#include "tests/records/score_fixture.h"

namespace {

using core::GameNumber;

// Every drawing callback is a no-op, so the engine runs headless. The only effect a win has is
// whatever the test puts in onWon.
class QuietView : public engine::View {
 public:
  void CardChanged(int, unsigned) override {}
  void RaiseCard(int) override {}
  void RepaintSurface() override {}
  void ProcessPendingEvents() override {}
  void PlaceHolderChanged(int, int, unsigned) override {}
  void ShowGameWon() override {
    if (onWon) onWon();
  }
  std::function<void()> onWon;
};

// The sound output as a player hears it: the recordings it was asked to start.
class HeardSounds : public platform::SoundBackend {
 public:
  // The list belongs to the test and must outlive this backend, which is why TearDown removes the
  // backend first.
  explicit HeardSounds(QStringList* heard) : heard_(heard) {}
  // Every recording reports a successful load, so only Start decides what counts as heard.
  bool Load(const QString&, const platform::WaveInfo&, const QByteArray&) override { return true; }
  void Start(const QString& name) override { *heard_ << name; }
  std::chrono::milliseconds Left() const override { return {}; }

 private:
  QStringList* heard_;
};

// Runs a real engine context against the score fixture's store, so a win goes through the same
// path as in play: the engine detects it, the view is told, the dialog opens and the line is
// stored.
class WonGameTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    // The context keeps a pointer to view. view is declared before ctx, so ctx is destroyed first
    // and never calls a view that is gone.
    ctx = std::make_unique<engine::EngineContext>(&view);
    // These links let StartGame find "Klondike" in the catalogue and let the win reach the real
    // score store. InitTable must come before any StartGame.
    ctx->Flow.Links.Score = records::oScore;
    ctx->Flow.Links.RegisterGames = catalogue::RegisterGames;
    ctx->Flow.Links.SetupLayout = catalogue::SetupLayout;
    engine::mGen::InitTable(*ctx);
  }
  void TearDown() override {
    // The sound backend and the context are released before the score fixture tears down, since
    // the context's links point into its store.
    platform::SetSoundBackend(nullptr);
    ctx.reset();
    ScoreTest::TearDown();
  }

  // The hooks route the dialog's StartGame back into this same context. They capture it by
  // reference, so they must not outlive ctx. The fixed random number makes "New" deal 4242, which
  // the Restart test checks.
  table::FinishHooks Hooks() {
    engine::EngineContext& c = *ctx;
    table::FinishHooks h;
    // The dialog passes 64-bit seconds, and the engine's formatter takes 32-bit ones.
    h.FormatDuration = [](std::int64_t s) { return engine::mFunc::FormatDuration(static_cast<std::int32_t>(s)); };
    h.StartGame = [&c](const QString& name, const GameNumber& number) {
      engine::mGen::StartGame(c, name, number);
    };
    h.RandomGameNumber = [] { return GameNumber(4242); };
    return h;
  }
  // The dialog opened modally by the win; the next event presses one of its buttons.
  void OnWinPress(const char* key) {
    // Counts the win, queues a zero-delay button press, then opens the dialog. The timer can only
    // fire inside ShowFinish's modal loop, so the button is pressed while the dialog is visible,
    // still within the last move.
    view.onWon = [this, key] {
      ++wins;
      QTimer::singleShot(0, [key] {
        // The dialog is found as the visible frmFinish among the top-level windows. Its button is
        // found by the action's object name.
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* f = dynamic_cast<table::frmFinish*>(w); f && f->isVisible())
            f->Toolbar1()->findChild<QAction*>(QString::fromLatin1(key))->trigger();
      });
      table::ShowFinish(Hooks());
    };
  }
  // Every card home through the move primitive, always a pile's top card, so the win test
  // runs inside the last move. Not a legal game: the foundations only need to be full.
  void PlayHome() {
    // A button that deals (Restart or New) bumps GameCounter inside the last move, and that ends
    // the loop. The guard caps the walk at 1000 moves.
    const std::uint64_t game = ctx->GameCounter;
    for (int guard = 0; guard < 1000 && ctx->GameCounter == game; ++guard) {
      bool moved = false;
      for (int cell : {engine::kHome, engine::kStock, engine::kWaste, engine::kRes}) {
        for (int pile = 0; pile < 26 && !moved; ++pile) {
          // A negative top means the pile is empty.
          if (ctx->oArray.GetTop(cell, pile) < 0) continue;
          for (int goal = 0; goal < 8; ++goal) {
            // A goal whose top position is 12 or more is skipped as full.
            if (ctx->oArray.GetTop(engine::kGoal, goal) >= 12) continue;
            // Moves one card onto the next free position of the first goal with room. The search
            // then starts again from the first cell.
            ctx->oArray.MoveCard(ctx->oArray.GetTopPicID(cell, pile), engine::kGoal, goal,
                                 ctx->oArray.GetTop(engine::kGoal, goal) + 1, engine::kModPlain);
            moved = true;
            break;
          }
        }
        if (moved) break;
      }
      // Nothing left to move: the foundations are full and the game was won without a new deal, as
      // with Close.
      if (!moved) break;
    }
  }
  // Flattens six fields per card, so two deals compare with a single equality.
  std::vector<std::int64_t> Layout() const {
    std::vector<std::int64_t> v;
    for (int id = 0; id < engine::kMaxCards; ++id) {
      const engine::CardState& s = ctx->Cards[id];
      v.insert(v.end(), {s.Cell, s.Pile, s.Pos, s.Num, s.Suit, s.FaceMode});
    }
    return v;
  }

  QuietView view;
  std::unique_ptr<engine::EngineContext> ctx;
  int wins = 0;
};

TEST_F(WonGameTest, TheWinStoresOneWonLineWithTheFinalFigures) {
  OnWinPress("Close");
  // The game starts at the fixture's clock. SetNow moves the clock on before the last move, so the
  // stored time is 95.
  ASSERT_TRUE(engine::mGen::StartGame(*ctx, "Klondike", GameNumber(482)));
  SetNow(QDateTime(QDate(2026, 12, 14), QTime(10, 16, 35)));  // 95 seconds later
  PlayHome();
  ASSERT_EQ(wins, 1);
  EXPECT_FALSE(data().GameRunning());
  const QByteArray file = ReadBytes("Alice");
  // Exactly one line was written for the single win.
  EXPECT_EQ(file.count('\n'), 1);
  EXPECT_TRUE(file.endsWith(",1\r\n"));
  const QByteArray expected = "\"2026-12-14 10:16:35\",\"Klondike\",482,95," +
                              QByteArray::number(data().CurMoves()) + ',' +
                              QByteArray::number(data().CurScore()) + ",1\r\n";
  EXPECT_EQ(file, expected);
  EXPECT_GE(data().CurMoves(), 52);  // every card of the cascade counts
  // The session list holds just the one game.
  EXPECT_EQ(records::oScore->SesTop(), 1);
}

TEST_F(WonGameTest, EveryWinPlaysTheWinSoundWhileItsSwitchIsOn) {
  QStringList heard;
  art::InitResources();  // the recordings
  platform::SetSoundBackend(std::make_unique<HeardSounds>(&heard));
  data().SetAutoplay(0);  // every card goes home by its own move
  OnWinPress("Close");
  struct Case {
    const char* soundWin;
    QStringList heard;
  };
  // Two "-1" cases in a row show that the sound plays on every win, not only the first. "0" then
  // silences it.
  const Case cases[] = {{"-1", {"WIN"}}, {"-1", {"WIN"}}, {"0", {}}};
  QDateTime now(QDate(2026, 12, 14), QTime(10, 15, 0));
  for (const Case& c : cases) {
    data().WriteSetting("Data", "SoundWin", c.soundWin);
    ASSERT_TRUE(engine::mGen::StartGame(*ctx, "Klondike", GameNumber(482)));
    // Each game ends 95 seconds after the previous one.
    now = now.addSecs(95);  // long past the deal's sound
    SetNow(now);
    heard.clear();
    PlayHome();
    EXPECT_EQ(heard, c.heard) << "SoundWin " << c.soundWin;
  }
  EXPECT_EQ(wins, 3);
}

// Restart and New both deal from inside the winning move. Their layouts must match a deal of the
// same number made from outside.
TEST_F(WonGameTest, RestartDealsTheSameCardsAndNewDealsUntouched) {
  ASSERT_TRUE(engine::mGen::StartGame(*ctx, "Klondike", GameNumber(482)));
  const auto first = Layout();
  OnWinPress("Restart");
  PlayHome();
  ASSERT_EQ(wins, 1);
  EXPECT_TRUE(data().GameRunning());
  EXPECT_EQ(data().CurGNo(), GameNumber(482));
  EXPECT_EQ(Layout(), first);

  OnWinPress("New");
  PlayHome();
  ASSERT_EQ(wins, 2);
  EXPECT_TRUE(data().GameRunning());
  EXPECT_EQ(data().CurGNo(), GameNumber(4242));
  const auto dealtInsideTheMove = Layout();
  view.onWon = nullptr;
  // With onWon cleared, this ordinary deal of 4242 gives the reference layout for the deal made
  // inside the move.
  ASSERT_TRUE(engine::mGen::StartGame(*ctx, "Klondike", GameNumber(4242)));
  EXPECT_EQ(Layout(), dealtInsideTheMove);
  // Two wins, so two winning lines in Alice's file.
  EXPECT_EQ(ReadBytes("Alice").count(",1\r\n"), 2);
}

// The timers are nested. The first finds the won dialog and presses Highscore, which opens a modal
// window over it. The inner timer, queued before that press, runs in the new window's loop. It
// reads and closes that window, then queues Close for the won dialog.
TEST_F(WonGameTest, HighScoreOverTheWonDialogListsTheGameJustWon) {
  QString chosenGame;
  QStringList gameRows, finishedByMoves;
  bool wonDialogShown = false, ownedByIt = false;
  view.onWon = [&] {
    ++wins;
    QTimer::singleShot(0, [&] {
      table::frmFinish* won = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<table::frmFinish*>(w); f && f->isVisible()) won = f;
      // A failing ASSERT here only leaves the lambda, and the later checks then fail.
      ASSERT_NE(won, nullptr);
      QTimer::singleShot(0, [&, won] {
        recordwindows::frmHighScore* high = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* h = dynamic_cast<recordwindows::frmHighScore*>(w); h && h->isVisible()) high = h;
        if (high) {
          wonDialogShown = won->isVisible();
          ownedByIt = high->parentWidget() == won;
          chosenGame = high->imcGames()->currentText();
          for (int i = 0; i < high->lvGames()->topLevelItemCount(); ++i)
            gameRows << high->lvGames()->topLevelItem(i)->text(1) + " " + high->lvGames()->topLevelItem(i)->text(2);
          // Switches the finished list to its Moves view before reading column 5.
          high->imcFin()->setCurrentIndex(high->imcFin()->findText("Moves"));
          for (int i = 0; i < high->lvFin()->topLevelItemCount(); ++i)
            finishedByMoves << high->lvFin()->topLevelItem(i)->text(1) + " " + high->lvFin()->topLevelItem(i)->text(5);
          high->cmdClose()->click();
        }
        QTimer::singleShot(0, [won] { won->Toolbar1()->findChild<QAction*>("Close")->trigger(); });
      });
      QAction* button = won->Toolbar1()->findChild<QAction*>("Highscore");
      ASSERT_TRUE(button->isEnabled());
      button->trigger();
    });
    table::FinishHooks hooks = Hooks();
    // As the table's view gives it: the window over the won dialog.
    hooks.ShowHighScore = [] { recordwindows::ShowHighScore(QApplication::activeModalWidget()); };
    table::ShowFinish(std::move(hooks));
  };
  ASSERT_TRUE(engine::mGen::StartGame(*ctx, "Klondike", GameNumber(482)));
  PlayHome();
  ASSERT_EQ(wins, 1);
  EXPECT_TRUE(wonDialogShown);
  EXPECT_TRUE(ownedByIt);
  EXPECT_EQ(chosenGame, "Klondike");
  EXPECT_EQ(gameRows, QStringList{"Alice " + QString::number(data().CurScore())});
  EXPECT_EQ(finishedByMoves, QStringList{"Klondike " + QString::number(data().CurMoves())});
  // The window loaded scores to list them and let them go again when closed.
  EXPECT_EQ(records::oScore->ScoreTop(), 0) << "the window dropped what it loaded";
}

}  // namespace
