// The game flow: table set-up, starting and ending games, bad names and numbers, the win
// test, the score, input during the deal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "core/gamenumber.h"
#include "engine/mgen.h"
#include "engine/mplay.h"
#include "platform/clock.h"
#include "tests/deal/flowfixture.h"

namespace {

using core::GameNumber;
using dealtest::FlowTest;
namespace mGen = engine::mGen;

// With the clock fixed, the session start is stored as "2026-05-04 10:11:12". Set-up makes one
// recent-list refresh and one layout, builds the backing image and creates the data folder. It
// adds "Player1" when no player exists and registers the fixture's two games, leaving no card
// visible.
TEST_F(FlowTest, InitTableSetsTheTableUpInOrder) {
  view->surface = std::make_unique<core::ImageSurface>(QSize(15480, 11205), 1.0);
  platform::SetClock([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12)); });
  mGen::InitTable(*ctx);
  // An empty function restores the real clock for later tests.
  platform::SetClock({});
  EXPECT_EQ(data().SesStartTime(), "2026-05-04 10:11:12");
  EXPECT_EQ(view->recentRefreshes, 1);
  EXPECT_EQ(view->layouts, 1);
  EXPECT_FALSE(view->surface->BackingImage().isNull());
  EXPECT_TRUE(QDir(data().AppDir()).exists());
  EXPECT_EQ(data().TotalPlayers(), 1);
  EXPECT_EQ(data().CurPlayer(), "Player1");
  EXPECT_EQ(data().TotalGames(), 2);
  EXPECT_FALSE(card(0).Visible);
  EXPECT_TRUE(messages.empty());
}

TEST_F(FlowTest, ANewCardBackReachesTheCardsWhileTheTableLives) {
  mGen::InitTable(*ctx);
  const QImage before = card(7).Back.toImage();
  ASSERT_FALSE(before.isNull());
  // Picks whichever of 501 and 502 is not current, so the back must change.
  const int other = data().DeckIndex() == 501 ? 502 : 501;
  data().SetDeckIndex(static_cast<std::int16_t>(other));
  core::mGen1::ApplyDeckPic();
  EXPECT_NE(card(7).Back.toImage(), before);
  // Card 103, the last of 104 controls, gets the new back as well.
  EXPECT_EQ(card(103).Back.toImage(), data().GetPic(other).toImage());
  ctx.reset();
  // The engine context is destroyed, so applying a back must find no table.
  core::mGen1::ApplyDeckPic();  // the table is gone: reaches nothing
  core::mGen1::SetDeckPicLink(nullptr);
}

TEST_F(FlowTest, InitTableGoesOnWhenTheDataFolderCannotBeMade) {
  // A file where the maker folder should be.
  QDir().mkpath(DataHome());
  // A plain file at the folder's path without its trailing separator makes the folder impossible
  // to create.
  QFile blocker(data().AppCompDir().chopped(1));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  data().SetPlayer(1, "Ann", true);
  mGen::InitTable(*ctx);
  // The failure gives one message; players, games and dealing still work.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(data().TotalPlayers(), 1);  // an existing player is kept, no "Player1"
  EXPECT_EQ(data().CurPlayer(), "Ann");
  EXPECT_EQ(data().TotalGames(), 2);
  EXPECT_TRUE(mGen::StartGame(*ctx, "Rows", 5));
}

TEST_F(FlowTest, StartGameDealsAndRunsTheGame) {
  mGen::InitTable(*ctx);
  // A nonzero redeal count must be reset to 0 by the start.
  ctx->Flow.RedealCount = 4;
  int passes = 0;
  bool runningAtPass = false;
  ctx->Hooks.AfterMove = [&] {
    ++passes;
    runningAtPass = data().GameRunning();
  };
  platform::SetClock([] { return QDateTime(QDate(2026, 5, 4), QTime(9, 0, 0)); });
  const std::uint64_t counter = ctx->GameCounter;
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", GameNumber(QString("12"))));
  platform::SetClock({});
  EXPECT_TRUE(data().GameRunning());
  EXPECT_EQ(data().CurGName(), "Rows");
  EXPECT_TRUE(data().CurGNo().IsText());  // kept as given
  EXPECT_EQ(data().LastGName(), "Rows");
  EXPECT_EQ(data().GetRecent(1), "Rows");
  EXPECT_EQ(data().GameStartTime(), "2026-05-04 09:00:00");
  // The caption is the product name, then the game, player and number, each in brackets.
  EXPECT_EQ(view->captions, QStringList{data().ProdName() + " [Rows] [Player1] [12]"});
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(runningAtPass);
  EXPECT_EQ(sounds, QStringList{"Start"});
  EXPECT_EQ(ctx->Flow.RedealCount, 0);
  EXPECT_FALSE(mGen::DealInProgress(*ctx));
  EXPECT_EQ(ctx->GameCounter, counter + 1);
  // Each of the seven piles holds four cards, top index 3.
  for (int p = 0; p < 7; ++p) EXPECT_EQ(arr().GetTop(0, p), 3);
  // No game ran before, so nothing is stored.
  EXPECT_TRUE(score.calls.empty());
  // Faces and place-holder pictures are the data object's.
  for (int id = 0; id < 52; ++id)
    EXPECT_EQ(card(id).Face.cacheKey(), data().MainPic(card(id).Num + 13 * card(id).Suit + 1).cacheKey());
  const engine::PlaceHolderState& goal = ctx->Holders.Holder(engine::kGoal, 2);
  EXPECT_TRUE(goal.Visible);
  EXPECT_EQ(goal.Marker, 0);
  EXPECT_EQ(goal.Pic.cacheKey(), data().RightPic(0).cacheKey());

  // The text "12" and the number 12 deal the same table.
  const auto asText = Snapshot();
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 12));
  EXPECT_EQ(Snapshot(), asText);
}

TEST_F(FlowTest, StartingWhileAGameRunsStoresOneLostGameFirst) {
  mGen::InitTable(*ctx);
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 1));
  // The running game's time is set so that the reset of figures can be seen.
  data().SetCurTime(40);
  ASSERT_TRUE(mGen::StartGame(*ctx, "Thirteen", 2));
  // Replacing a running game stores a score entry, then a session entry, with won 0.
  ASSERT_EQ(score.calls.size(), 2u);
  EXPECT_EQ(score.calls[0].what, "score");
  EXPECT_EQ(score.calls[0].won, 0);
  EXPECT_EQ(score.calls[0].game, "Rows");  // stored before anything changed
  EXPECT_TRUE(score.calls[0].running);
  EXPECT_EQ(score.calls[1].what, "session");
  EXPECT_EQ(data().CurGName(), "Thirteen");
  EXPECT_EQ(data().CurTime(), 0);  // no figure of the last game carries over
  EXPECT_EQ(data().GetRecent(1), "Thirteen");
  EXPECT_EQ(data().GetRecent(2), "Rows");
}

TEST_F(FlowTest, RestartingTheSameNumberDealsTheSameTable) {
  mGen::InitTable(*ctx);
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 999999999999999));
  const auto first = Snapshot();
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 999999999999999));
  EXPECT_EQ(Snapshot(), first);
  // Restarting the same game does not add it to the recent list twice.
  EXPECT_EQ(data().RecentCount(), 1);
  // A neighbouring number must deal a different table.
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 999999999999998));
  EXPECT_NE(Snapshot(), first);
}

// A favourite is dealt again from the digits its list shows: they name the number's deal.
TEST_F(FlowTest, TheDigitsOfANumberDealAsTheNumberDid) {
  mGen::InitTable(*ctx);
  // A small number and the 15-digit largest case are each dealt again from their decimal text.
  for (std::int64_t n : {std::int64_t{482}, std::int64_t{999999999999999}}) {
    ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", n));
    const auto dealt = Snapshot();
    ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", GameNumber(QString::number(n))));
    EXPECT_EQ(Snapshot(), dealt) << n;
  }
}

// A number typed in any form the chooser takes reaches the deal as its value and stays the
// text it was typed as.
TEST_F(FlowTest, ATypedNumberDealsAsItsValueAndIsKeptAsTyped) {
  // A point is the decimal sign here: where it groups thousands, "42.000" is 42000.
  const QLocale old;
  // Under the C locale "42.000" is 42, matching the other typed forms.
  QLocale::setDefault(QLocale::c());
  mGen::InitTable(*ctx);
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 42));
  const auto dealt = Snapshot();
  for (const char* typed : {" 42 ", "+42", "4.2e1", "42.000", "420e-1"}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", GameNumber(QString::fromLatin1(typed))));
    EXPECT_EQ(Snapshot(), dealt);
    EXPECT_EQ(data().CurGNo().Text(), QString::fromLatin1(typed));
    EXPECT_TRUE(view->captions.back().endsWith("[" + QString::fromLatin1(typed) + "]"));
  }
  // 41.5 has no integer value equal to 42 and deals differently.
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", GameNumber(QString("41.5"))));
  EXPECT_NE(Snapshot(), dealt);
  QLocale::setDefault(old);
}

TEST_F(FlowTest, BadNamesAndNumbersChangeNothing) {
  mGen::InitTable(*ctx);
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 7));
  data().SetRecent("Thirteen");
  data().SetRecent("Rows");
  const auto table = Snapshot();
  const QStringList captions = view->captions;
  const std::uint64_t counter = ctx->GameCounter;
  struct Case {
    QString name;
    GameNumber number;
    QString shown;
  };
  // Names must match exactly in case and spaces. An empty name or text shows as "" in the message,
  // the number 0 shows as "0", and each number text is shown as typed.
  const std::vector<Case> cases = {
      {"rows", 1, "rows"},          {" Rows", 1, " Rows"},
      {"Rows ", 1, "Rows "},        {"Klondike", 1, "Klondike"},
      {"", 1, "\"\""},              {"Rows", 0, "\"0\""},
      {"Rows", -3, "-3"},           {"Rows", GameNumber(QString("")), "\"\""},
      {"Rows", GameNumber(QString("abc")), "abc"},
      {"Rows", GameNumber(QString("inf")), "inf"},
      {"Rows", GameNumber(QString("nan")), "nan"},
      {"Rows", GameNumber(QString("1e999")), "1e999"},
      {"Rows", GameNumber(QString("-0")), "-0"},
      {"Rows", GameNumber(), "\"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString() + " / " + c.number.Text().toStdString());
    view->messages.clear();
    // Each refusal gives one message prefixed by the product name and changes nothing else: game,
    // number, recent list, table, caption, counter or score.
    EXPECT_FALSE(mGen::StartGame(*ctx, c.name, c.number));
    ASSERT_EQ(view->messages.size(), 1);
    EXPECT_TRUE(view->messages[0].startsWith(data().ProdName() + ": "));
    EXPECT_TRUE(view->messages[0].contains(c.shown)) << view->messages[0].toStdString();
    EXPECT_TRUE(data().GameRunning());
    EXPECT_EQ(data().CurGName(), "Rows");
    EXPECT_EQ(data().CurGNo(), GameNumber(7));
    EXPECT_EQ(data().LastGName(), "Rows");
    EXPECT_EQ(data().GetRecent(1), "Rows");
    EXPECT_EQ(data().GetRecent(2), "Thirteen");
    EXPECT_EQ(Snapshot(), table);
    EXPECT_EQ(view->captions, captions);
    EXPECT_EQ(ctx->GameCounter, counter);
    EXPECT_TRUE(score.calls.empty());
  }
}

TEST_F(FlowTest, EndGameStoresClearsAndEndsTheDrag) {
  mGen::InitTable(*ctx);
  // Without a running game, EndGame stores nothing.
  mGen::EndGame(*ctx, 0);  // no game: nothing stored
  EXPECT_TRUE(score.calls.empty());
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 3));
  ctx->Drag.Dragging = true;
  ctx->Drag.DragCount = 2;
  data().SetCurTime(77);
  const std::uint64_t counter = ctx->GameCounter;
  mGen::EndGame(*ctx, 0);
  ASSERT_EQ(score.calls.size(), 2u);
  EXPECT_FALSE(data().GameRunning());
  EXPECT_FALSE(ctx->Drag.Dragging);
  EXPECT_EQ(ctx->Drag.DragCount, 0);
  EXPECT_EQ(ctx->GameCounter, counter + 1);
  // The stored time is left as set; EndGame does not recompute it.
  EXPECT_EQ(data().CurTime(), 77);  // nothing recomputed
  // Ending clears the table, so no card is visible or placed.
  for (int id = 0; id < engine::kMaxCards; ++id) EXPECT_FALSE(card(id).Visible || card(id).OnTable());
  EXPECT_FALSE(ctx->Holders.Holder(0, 0).Visible);
  // A repeated end finds no running game and stores nothing more.
  mGen::EndGame(*ctx, 0);  // a menu lagging behind: nothing more stored
  EXPECT_EQ(score.calls.size(), 2u);
}

// A pass asked for during a drag and a reserve pull belong to the game they were made in.
TEST_F(FlowTest, StartAndEndLeaveNoDragOrPullOfTheLastGame) {
  mGen::InitTable(*ctx);
  // Leaves a drag, a held card, a pending after-move pass and a reserve pull as if interrupted
  // mid-move.
  const auto leaveHalfDone = [&] {
    ctx->Drag.Dragging = true;
    ctx->Drag.DragGrabX = 40;
    ctx->Play.HeldPicID = 5;
    ctx->Play.AfterMovePending = true;
    ctx->Play.ResPulled = true;
    ctx->Play.ResCovered = {3, 4};
  };
  const auto expectReset = [&](const char* after) {
    EXPECT_FALSE(ctx->Drag.Dragging) << after;
    EXPECT_EQ(ctx->Drag.DragGrabX, 0) << after;
    EXPECT_EQ(ctx->Play.HeldPicID, -1) << after;
    EXPECT_FALSE(ctx->Play.AfterMovePending) << after;
    EXPECT_FALSE(ctx->Play.ResPulled) << after;
    EXPECT_TRUE(ctx->Play.ResCovered.empty()) << after;
  };
  // Each of the three transitions is followed by a full reset check.
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 3));
  leaveHalfDone();
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 4));
  expectReset("a new game over a running one");
  leaveHalfDone();
  mGen::EndGame(*ctx, 0);
  expectReset("the end of a game");
  leaveHalfDone();
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 5));
  expectReset("a game started with none running");
}

TEST_F(FlowTest, AFailedStoreGivesOneMessageAndTheGameStillEnds) {
  mGen::InitTable(*ctx);
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 3));
  // The fake score store now fails each write.
  score.fail = true;
  mGen::EndGame(*ctx, 0);
  EXPECT_EQ(view->messages, QStringList{data().ProdName() + ": The score file could not be written."});
  // Both entries are still attempted, with only one message shown.
  ASSERT_EQ(score.calls.size(), 2u);
  EXPECT_EQ(score.calls[1].what, "session");
  EXPECT_FALSE(data().GameRunning());
  EXPECT_FALSE(card(0).Visible);
}

// Thirteen cards on the stock, one foundation pile: play them all home.
void PlayHome(engine::EngineContext& ctx) {
  // Moves the stock top onto foundation pile 0 at the next position, up to 13 times or until the
  // stock is empty.
  for (int i = 0; i < 13 && ctx.oArray.GetTop(engine::kStock, 0) >= 0; ++i)
    ctx.oArray.MoveCard(ctx.oArray.GetTopPicID(engine::kStock, 0), engine::kGoal, 0,
                        ctx.oArray.GetTop(engine::kGoal, 0) + 1, engine::kModPlain, 0, 0, 0, true);
}

TEST_F(FlowTest, TheLastCardHomeEndsTheGameAsWonOnce) {
  mGen::InitTable(*ctx);
  ASSERT_TRUE(mGen::StartGame(*ctx, "Thirteen", 1));
  PlayHome(*ctx);
  EXPECT_EQ(view->wonDialogs, 1);
  // The last move home ends the game as won, storing both entries with won 1 and opening the
  // dialog once.
  ASSERT_EQ(score.calls.size(), 2u);
  EXPECT_EQ(score.calls[0].won, 1);
  EXPECT_EQ(score.calls[1].won, 1);
  EXPECT_FALSE(data().GameRunning());
}

TEST_F(FlowTest, TheGameWonDialogFindsTheGameEndedAndMayStartTheNext) {
  mGen::InitTable(*ctx);
  ASSERT_TRUE(mGen::StartGame(*ctx, "Thirteen", 1));
  // Runs from inside the won dialog.
  view->onWon = [&] {
    // Ended and stored as won before the dialog shows.
    EXPECT_FALSE(data().GameRunning());
    EXPECT_EQ(score.calls.size(), 2u);
    // The game is already ended, so this stores nothing.
    mGen::EndGame(*ctx, 1);  // a second end stores nothing
    EXPECT_TRUE(mGen::StartGame(*ctx, "Rows", 2));
  };
  PlayHome(*ctx);
  EXPECT_EQ(view->wonDialogs, 1);
  // Still two entries: the game started in the dialog is running and unstored.
  ASSERT_EQ(score.calls.size(), 2u);
  EXPECT_EQ(score.calls[0].won, 1);
  EXPECT_TRUE(data().GameRunning());
  EXPECT_EQ(data().CurGName(), "Rows");
}

// The one routine that sets a game's figures: the read-out's tick scores from the figures it
// stored last, the win from its own final time and moves.
TEST_F(FlowTest, StoreFiguresScoresATickFromTheLastFiguresAndAWinFromItsOwn) {
  mGen::InitTable(*ctx);
  const QDateTime start(QDate(2026, 5, 4), QTime(9, 0, 0));
  platform::SetClock([start] { return start; });
  // Without a running game the figures are zero.
  EXPECT_EQ(mGen::StoreFigures(*ctx, mGen::FiguresAt::Tick).Time, 0);  // no game: nothing
  ASSERT_TRUE(mGen::StartGame(*ctx, "Thirteen", 1));
  const int home = 4;
  for (int i = 0; i < home; ++i)
    ctx->oArray.MoveCard(arr().GetTopPicID(engine::kStock, 0), engine::kGoal, 0,
                         arr().GetTop(engine::kGoal, 0) + 1, engine::kModPlain, 0, 0, 0, true);
  // Each of the four plain moves counts as one transaction.
  ASSERT_EQ(ctx->oTrans->GetTransID(), home);
  platform::SetClock([start] { return start.addSecs(90); });
  struct Case {
    mGen::FiguresAt when;
    int score;  // 4 cards home: 40 - (time / 3 + moves / 2)
  };
  // Both cases store 90 s and 4 moves. The tick scores from the figures reset to 0 just before,
  // giving 40 - 0 = 40. The win uses its own, giving 40 - (30 + 2) = 8.
  for (const Case& c : {Case{mGen::FiguresAt::Tick, 40}, Case{mGen::FiguresAt::Win, 8}}) {
    data().SetCurTime(0);
    data().SetCurMoves(0);
    const mGen::GameFigures f = mGen::StoreFigures(*ctx, c.when);
    EXPECT_EQ(f.Time, 90);
    EXPECT_EQ(f.Moves, home);
    EXPECT_EQ(f.Score, c.score);
    EXPECT_EQ(data().CurTime(), 90);
    EXPECT_EQ(data().CurMoves(), home);
    EXPECT_EQ(data().CurScore(), c.score);
  }
  platform::SetClock({});
}

// A lost game stores what the last tick stored; a won one its final figures, taken as it ends,
// and the won dialog finds them stored.
TEST_F(FlowTest, ALossStoresTheLastTicksFiguresAndAWinItsFinalOnes) {
  mGen::InitTable(*ctx);
  const QDateTime start(QDate(2026, 5, 4), QTime(9, 0, 0));
  platform::SetClock([start] { return start; });
  ASSERT_TRUE(mGen::StartGame(*ctx, "Thirteen", 1));
  platform::SetClock([start] { return start.addSecs(30); });
  mGen::StoreFigures(*ctx, mGen::FiguresAt::Tick);
  // The clock moves on, but without a tick the stored time stays 30.
  platform::SetClock([start] { return start.addSecs(40); });  // no tick since
  mGen::EndGame(*ctx, 0);
  ASSERT_EQ(score.calls.size(), 2u);
  for (const auto& call : score.calls) {
    // Both entries take the tick's time; its score came from the zero figures before it.
    EXPECT_EQ(call.time, 30) << call.what.toStdString();
    EXPECT_EQ(call.moves, 0);
    EXPECT_EQ(call.score, 0);
  }

  score.calls.clear();
  platform::SetClock([start] { return start.addSecs(100); });
  ASSERT_TRUE(mGen::StartGame(*ctx, "Thirteen", 1));
  // The tick stores time 0 and no moves, so the won figures must come from the end itself.
  mGen::StoreFigures(*ctx, mGen::FiguresAt::Tick);  // the read-out has seen no move yet
  platform::SetClock([start] { return start.addSecs(195); });
  std::vector<std::int32_t> shown;
  view->onWon = [&] { shown = {data().CurTime(), data().CurMoves(), data().CurScore()}; };
  PlayHome(*ctx);
  platform::SetClock({});
  // 13 cards home after 95 s and 13 moves: 130 - (95 / 3 + 13 / 2) = 91.83..., rounded 92.
  ASSERT_EQ(score.calls.size(), 2u);
  for (const auto& call : score.calls) {
    EXPECT_EQ(call.won, 1);
    EXPECT_EQ((std::vector<std::int32_t>{call.time, call.moves, call.score}),
              (std::vector<std::int32_t>{95, 13, 92}))
        << call.what.toStdString();
  }
  // The dialog already reads the final figures.
  EXPECT_EQ(shown, (std::vector<std::int32_t>{95, 13, 92}));
}

TEST_F(FlowTest, CurrentScore) {
  struct Case {
    int goalCards;
    std::int32_t time;
    std::int32_t moves;
    int expected;
  };
  // Each foundation card is worth 10 points. 520 - (100 + 50) = 370, while 301 s and 101 moves
  // give 369.17, rounded to 369. 98306 / 3 = 32768.67 and 98303 / 3 = 32767.67 both give -32768.
  // 98302 gives -32767, and 2000000000 moves clamp to -32768.
  const std::vector<Case> cases = {
      {52, 300, 100, 370},   {52, 301, 101, 369},       {0, 98306, 0, -32768},
      {0, 98303, 0, -32768}, {0, 98302, 0, -32767},     {0, 0, 2000000000, -32768},
      {52, 0, 0, 520},       {0, 3, 1, -2},  // -1.5 rounds to the even -2
      {0, 0, 1, 0},          // -0.5 rounds to the even 0
  };
  mGen::InitTable(*ctx);
  EXPECT_EQ(mGen::CurrentScore(*ctx), 0);  // no game
  ctx->oGames.SetDefinition(dealtest::Definition(19, 1, 0));
  ctx->oArray.Init(GameNumber(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Re-initialising the array clears the last case's moves.
    ctx->oArray.Init(GameNumber(1));
    for (int id = 0; id < c.goalCards; ++id)
      ctx->oArray.MoveCard(id, engine::kGoal, id / 13, id % 13, engine::kModDeal, 0, 0, 0);
    data().SetGameRunning(true);
    data().SetCurTime(c.time);
    data().SetCurMoves(c.moves);
    EXPECT_EQ(mGen::CurrentScore(*ctx), c.expected);
    data().SetGameRunning(false);
    // A stopped game scores 0 whatever its figures.
    EXPECT_EQ(mGen::CurrentScore(*ctx), 0);
    engine::mCards::ClearTable(*ctx);
  }
}

TEST_F(FlowTest, InputDuringTheDealIsHeldOff) {
  mGen::InitTable(*ctx);
  ASSERT_TRUE(mGen::StartGame(*ctx, "Thirteen", 1));
  int eventsDuringDeal = 0;
  bool startRefused = true;
  bool closed = false;
  bool closedDuringDeal = false;
  view->onEvents = [&] {
    // Only events pumped while the deal runs are examined.
    if (!mGen::DealInProgress(*ctx)) return;
    ++eventsDuringDeal;
    // The game counts as running only once the deal ends.
    EXPECT_FALSE(data().GameRunning());
    if (eventsDuringDeal == 3) {
      // A press on a dealt card and a click on the stock reach nothing.
      const auto before = Snapshot();
      const int dealt = arr().GetTopPicID(engine::kStock, 0);
      EXPECT_EQ(engine::mPlay::CardMouseDown(*ctx, dealt, 10, 10), engine::mPlay::PressResult::Ignored);
      EXPECT_FALSE(engine::mPlay::CardMouseUp(*ctx, dealt));
      EXPECT_FALSE(engine::mPlay::StockClick(*ctx));
      EXPECT_FALSE(ctx->Drag.Dragging);
      EXPECT_EQ(Snapshot(), before);
      // A start during a deal is refused.
      startRefused = !mGen::StartGame(*ctx, "Thirteen", 9);
      // The close is queued until the deal ends, so its EndGame then finds the game running.
      mGen::RunAfterDeal(*ctx, [&] {
        closed = true;
        closedDuringDeal = mGen::DealInProgress(*ctx);
        mGen::EndGame(*ctx, 0);  // what the close does
      });
    }
  };
  ASSERT_TRUE(mGen::StartGame(*ctx, "Rows", 4));
  EXPECT_GT(eventsDuringDeal, 3);
  EXPECT_TRUE(startRefused);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(closedDuringDeal);
  // One lost "Thirteen" from the start, one lost "Rows" from the close, none of game 9.
  ASSERT_EQ(score.calls.size(), 4u);
  EXPECT_EQ(score.calls[0].game, "Thirteen");
  EXPECT_EQ(score.calls[2].game, "Rows");
  EXPECT_FALSE(data().GameRunning());
  // With no deal running, the action runs at once.
  bool now = false;
  mGen::RunAfterDeal(*ctx, [&] { now = true; });
  EXPECT_TRUE(now);
}

TEST_F(FlowTest, LoadGameDefinitionResetsThenSetsUp) {
  ctx->oGames.SetGoalBase(5);
  // The goal base is reset before the definition loads; Thirteen has 13 cards.
  mGen::LoadGameDefinition(*ctx, "Thirteen");
  EXPECT_EQ(ctx->oGames.TotalCards(), 13);
  EXPECT_EQ(ctx->oGames.GoalBase(), 0);
  ctx->oGames.SetGoalBase(5);
  // An unknown name resets the goal base but keeps the previous 13 cards.
  mGen::LoadGameDefinition(*ctx, "Unknown");  // only the resets act
  EXPECT_EQ(ctx->oGames.TotalCards(), 13);
  EXPECT_EQ(ctx->oGames.GoalBase(), 0);
}

}  // namespace
