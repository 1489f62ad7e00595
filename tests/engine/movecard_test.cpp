// The table model and its move primitive: modes, turn-up, tops, animation frames, the stock
// to waste, the foundations, and the refusal of broken calls.
#include <gtest/gtest.h>

#include "core/cdata.h"
#include "engine/cardreads.h"
#include "engine/mplay.h"
#include "tests/engine/enginefixture.h"

namespace {

using engine::kModDeal;

// Counts after-move passes and win tests through the hooks. GameRunning reports the running flag,
// so a test can switch win tests off.
class MoveCardTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Hook();
  }
  // UseGame builds a new context with fresh Hooks, so tests that call it must bind the hooks
  // again.
  void Hook() {
    passes = winTests = 0;
    ctx->Hooks.AfterMove = [this] { ++passes; };
    ctx->Hooks.CheckWin = [this] { ++winTests; };
    ctx->Hooks.GameRunning = [this] { return running; };
  }
  // Zeroes the counters after each Deal, so only the move under test is counted.
  void OnDealt() override { passes = winTests = 0; }
  int passes = 0;
  int winTests = 0;
  bool running = true;
};

struct ModeRow {
  std::int32_t mode;
  bool belowFaceDown;  // the card under the moved one lies face down
  bool turnsUp;
  std::int32_t result;    // the mode MoveCard gives back
  int records;
  bool oldSlotCleared;
  bool topsUpdated;
  int passes;
  int events;
};

// Each row deals three cards to pile 0, with 1 or 2 face up, and moves the top one to pile 1, slot
// 0. Modes 0 to 3 over a face-down card turn it up and return 3. Mode 4 neither turns nor records.
// Mode 5 turns up but leaves its old slot and runs events. Mode 6 updates no top.
TEST_F(MoveCardTest, EachModeDoesWhatItsRowSays) {
  const ModeRow rows[] = {
      // mode, below down, turns, result, records, cleared, tops, passes, events
      {0, true, true, 3, 1, true, true, 1, 0},   {1, true, true, 3, 1, true, true, 1, 0},
      {2, true, true, 3, 1, true, true, 1, 0},   {3, true, true, 3, 1, true, true, 1, 0},
      {4, true, false, 4, 0, true, true, 0, 0},  {5, true, true, 5, 0, false, true, 0, 1},
      {6, true, false, 6, 0, false, false, 0, 0}, {0, false, false, 0, 1, true, true, 1, 0},
      {1, false, false, 1, 1, true, true, 1, 0}, {2, false, false, 2, 1, true, true, 0, 0},
      {3, false, false, 3, 1, true, true, 1, 0}, {5, false, false, 5, 0, false, true, 0, 1},
  };
  for (const ModeRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.mode << (row.belowFaceDown ? " over a face-down card" : ""));
    // Each row starts from a new context, so no row sees another's records or counters.
    UseGame(52);
    Hook();
    const auto ids = Deal(0, 0, 3, row.belowFaceDown ? 1 : 2);
    const int moved = ids[2];
    const std::int32_t result = arr().MoveCard(moved, 0, 1, 0, row.mode);
    EXPECT_EQ(result, row.result);
    // ids[1] stays face down (1) only when it was dealt down and this mode does not turn it.
    EXPECT_EQ(card(ids[1]).FaceMode, row.belowFaceDown && !row.turnsUp ? 1 : 0);
    EXPECT_EQ(trans().TransCount(), row.records);
    if (row.records) {
      EXPECT_EQ(trans().Record(1).tMod, row.result);
    }
    EXPECT_EQ(arr().GetPicID(0, 0, 2), row.oldSlotCleared ? -1 : moved);
    EXPECT_EQ(arr().GetPicID(0, 1, 0), moved);
    EXPECT_EQ(arr().GetTop(0, 0), row.topsUpdated ? 1 : 2);
    EXPECT_EQ(arr().GetTop(0, 1), row.topsUpdated ? 0 : -1);
    EXPECT_EQ(passes, row.passes);
    EXPECT_EQ(view->events, row.events);
    // The flag is true throughout, so every mode runs exactly one win test.
    EXPECT_EQ(winTests, 1);
    EXPECT_EQ(card(moved).Cell, 0);
    EXPECT_EQ(card(moved).Pile, 1);
    EXPECT_EQ(card(moved).Pos, 0);
    EXPECT_TRUE(card(moved).Visible);
  }
}

// The returned mode is written back as 3 for the turn-up. The final true argument suppresses the
// after-move pass, so passes stays 0.
TEST_F(MoveCardTest, TurnUpIsRecordedAsModeThreeAndTheRecordHoldsTheSource) {
  Deal(0, 2, 4, 1);
  std::int32_t mode = 0;
  mode = arr().MoveCard(3, 0, 5, 0, mode, 0, 0, 0, true);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(card(2).FaceMode, 0);
  EXPECT_EQ(passes, 0);  // DisAutoMove
  EXPECT_EQ(trans().Record(1), (engine::TransRecord{3, 0, 2, 3, 0, 5, 0, 0, 3, 0}));
}

// Foundation pile 2 holds 13 cards. Outside game type 2 a fourteenth is refused with no change at
// all: no record, win test, pass or repaint.
TEST_F(MoveCardTest, FullFoundationRefusesEverythingOutsideGameTypeTwo) {
  for (const int gameType : {0, 2}) {
    SCOPED_TRACE(gameType);
    UseGame(52, gameType);
    Hook();
    Deal(3, 2, 13, 13);
    const int id = Deal(0, 0, 1)[0];
    arr().MoveCard(id, 3, 2, 13);
    const bool refused = gameType != 2;
    EXPECT_EQ(arr().GetTop(3, 2), refused ? 12 : 13);
    EXPECT_EQ(card(id).Cell, refused ? 0 : 3);
    EXPECT_EQ(trans().TransCount(), refused ? 0 : 1);
    EXPECT_EQ(winTests, refused ? 0 : 1);
    EXPECT_EQ(passes, refused ? 0 : 1);
    EXPECT_EQ(view->repaints, refused ? 0 : 1);
  }
}

// Pile 4 holds ids 0 to 7 and pile 1 holds 8 to 15. from[5] with 2 followers goes to slot 8, so
// from[5..7] take slots 8 to 10 at those slots' coordinates. Pile 4's top drops to 4, and one
// record keeps mCards 2.
TEST_F(MoveCardTest, FollowersTravelAlong) {
  const auto from = Deal(0, 4, 8, 8);
  Deal(0, 1, 8, 8);
  arr().MoveCard(from[5], 0, 1, 8, 0, 1, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(arr().GetPicID(0, 1, 8 + i), from[static_cast<std::size_t>(5 + i)]);
    EXPECT_EQ(card(from[static_cast<std::size_t>(5 + i)]).Pos, 8 + i);
    EXPECT_EQ(engine::mFunc::CardLeft(*ctx, from[static_cast<std::size_t>(5 + i)]),
              ctx->oGames.GetCordX(0, 1, 8 + i));
    EXPECT_EQ(engine::mFunc::CardTop(*ctx, from[static_cast<std::size_t>(5 + i)]),
              ctx->oGames.GetCordY(0, 1, 8 + i));
  }
  EXPECT_EQ(arr().GetTop(0, 1), 10);
  EXPECT_EQ(arr().GetTop(0, 4), 4);
  EXPECT_EQ(trans().Record(1).mCards, 2);
  ExpectConsistent();
}

// Speed n ≥ 1 gives n in-between frames plus the final place, n + 1 repaints. Zero or a negative
// speed gives just the final place. Frame i lies at L0 + (X − L0)·i/n; with n = 2, frame 1 is
// halfway and frame 2 is already X.
TEST_F(MoveCardTest, SpeedIsTheNumberOfFramesBeforeTheFinalPlace) {
  for (const int speed : {-3, 0, 1, 2, 5}) {
    SCOPED_TRACE(speed);
    UseGame(52);
    const int id = Deal(0, 0, 1)[0];
    const double L0 = card(id).Left;
    const double X = ctx->oGames.GetCordX(0, 3, 0);
    std::vector<double> lefts;
    // Frames records the card's Left at every repaint, so the path of the animation can be
    // checked.
    struct Frames : FakeView {
      const engine::EngineContext* c = nullptr;
      std::vector<double>* out = nullptr;
      int id = 0;
      void RepaintSurface() override {
        FakeView::RepaintSurface();
        out->push_back(c->Cards[id].Left);
      }
    } frames;
    frames.c = ctx.get();
    frames.out = &lefts;
    frames.id = id;
    ctx->SetView(&frames);
    arr().MoveCard(id, 0, 3, 0, engine::kModUndoRedo, speed);
    const int expected = speed >= 1 ? speed + 1 : 1;
    ASSERT_EQ(frames.repaints, expected);
    for (int i = 1; i <= speed; ++i) EXPECT_DOUBLE_EQ(lefts[static_cast<std::size_t>(i - 1)], L0 + (X - L0) * i / speed);
    EXPECT_DOUBLE_EQ(lefts.back(), X);
    // The view is set back before frames goes out of scope at the end of the iteration.
    ctx->SetView(view.get());
  }
}

// The stock card moves with mode 1, speed 1 and a final argument of 0. The first view call is its
// raise, before any frame, and it ends face up. Moving it back with 7 as the final argument leaves
// it face down.
TEST_F(MoveCardTest, RaiseAndShowComeBeforeTheFramesAndFaceFollowsDFace) {
  const int id = Deal(1, 0, 1, 0)[0];
  EXPECT_TRUE(card(id).Visible);
  arr().MoveCard(id, 0, 0, 0, 1, 1, 0, 0);
  ASSERT_GE(view->calls.size(), 3);
  EXPECT_EQ(view->calls[0], QStringLiteral("raise %1").arg(id));
  EXPECT_EQ(card(id).FaceMode, 0);
  arr().MoveCard(id, 1, 0, 0, 2, 0, 0, 7);
  EXPECT_EQ(card(id).FaceMode, 1);
}

// A deal move takes the stock top from 2 down to 1 but leaves its old slot filled. The two reorder
// moves swap the pile's cards without changing its top.
TEST_F(MoveCardTest, DealAndReorderLeaveTheirSlotsAsTheyWere) {
  const auto stock = Deal(1, 0, 3, 0);
  arr().MoveCard(stock[2], 0, 0, 0, kModDeal);
  EXPECT_EQ(arr().GetTop(1, 0), 1);
  EXPECT_EQ(arr().GetPicID(1, 0, 2), stock[2]);  // stale above the new top
  EXPECT_EQ(arr().GetTop(0, 0), 0);
  ExpectConsistent();

  const auto pile = Deal(0, 3, 2, 2);
  arr().MoveCard(pile[0], 0, 3, 1, engine::kModReorder);
  arr().MoveCard(pile[1], 0, 3, 0, engine::kModReorder);
  EXPECT_EQ(arr().GetTop(0, 3), 1);
  EXPECT_EQ(arr().GetPicID(0, 3, 0), pile[1]);
  EXPECT_EQ(arr().GetPicID(0, 3, 1), pile[0]);
  ExpectConsistent();
}

// The deal move's last view call is an events pass.
TEST_F(MoveCardTest, DealMovesLetEventsRunAfterEachCard) {
  Deal(1, 0, 2, 0);
  arr().MoveCard(1, 0, 0, 0, kModDeal, 0, 0, 1);
  EXPECT_EQ(view->calls.back(), QStringLiteral("events"));
  EXPECT_EQ(view->events, 1);
}

// With running false the move still happens but no win test follows.
TEST_F(MoveCardTest, WinTestOnlyWhileAGameRuns) {
  const int id = Deal(0, 0, 1)[0];
  running = false;
  arr().MoveCard(id, 0, 1, 0);
  EXPECT_EQ(winTests, 0);
  running = true;
  arr().MoveCard(id, 0, 2, 0);
  EXPECT_EQ(winTests, 1);
}

// The pass bumps the game counter, so the move finds its game gone and skips its win test.
TEST_F(MoveCardTest, AGameReplacedByTheAfterMovePassGetsNoWinTestFromTheOldMove) {
  const int id = Deal(0, 0, 1)[0];
  ctx->Hooks.AfterMove = [this] { ctx->BumpGameCounter(); };
  arr().MoveCard(id, 0, 1, 0);
  EXPECT_EQ(winTests, 0);
}

// Both stock cards are turned, and they land on the waste in reverse order. Each gets a mode-1
// record, one pass and one win test. At speed 1 each move takes 2 repaints, 4 in all.
TEST_F(MoveCardTest, Stock3WasteTurnsWhatThereIsWithAPassAndTestEach) {
  const auto stock = Deal(1, 0, 2, 0);
  arr().Stock3Waste();
  EXPECT_EQ(arr().GetTop(1, 0), -1);
  EXPECT_EQ(arr().GetTop(2, 0), 1);
  EXPECT_EQ(arr().GetPicID(2, 0, 0), stock[1]);
  EXPECT_EQ(arr().GetPicID(2, 0, 1), stock[0]);
  EXPECT_EQ(card(stock[0]).FaceMode, 0);
  EXPECT_EQ(trans().TransCount(), 2);
  EXPECT_EQ(trans().Record(2).tMod, 1);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(winTests, 2);
  EXPECT_EQ(view->repaints, 4);  // Speed 1: one frame and the final place each
}

// On the first pass the waste top goes to foundation 0 without a pass of its own. Three of the
// five stock cards are turned: one ends on the foundation, two stay on the waste, and two remain
// in the stock.
TEST_F(MoveCardTest, Stock3WasteGivesThePassTheCardBeforeTheNextIsTurned) {
  Deal(1, 0, 5, 0);
  Deal(3, 0, 1, 1);
  ctx->Hooks.AfterMove = [this] {
    ++passes;
    if (passes == 1) arr().MoveCard(arr().GetTopPicID(2, 0), 3, 0, arr().GetTop(3, 0) + 1, 0, 0, 0, 0, true);
  };
  arr().Stock3Waste();
  EXPECT_EQ(arr().GetTop(3, 0), 1);
  EXPECT_EQ(arr().GetTop(2, 0), 1);
  EXPECT_EQ(arr().GetTop(1, 0), 1);
  ExpectConsistent();
}

// 13 + 13 + 13 + 12 = 51 cards on the four foundations.
TEST_F(MoveCardTest, TotalGoalCardsCountsTheFoundations) {
  EXPECT_EQ(arr().TotalGoalCards(), 0);
  Deal(3, 0, 13, 13);
  Deal(3, 1, 13, 13);
  Deal(3, 2, 13, 13);
  Deal(3, 3, 12, 12);
  EXPECT_EQ(arr().TotalGoalCards(), 51);
}

// Pile 6 holds ids 0 to 4 with the last two up, so three are closed. Moving card 3 with one
// follower uncovers card 2 and turns it up, leaving two.
TEST_F(MoveCardTest, ClosedCardsCountsFaceDownCardsOfATableauPile) {
  Deal(0, 6, 5, 2);
  EXPECT_EQ(arr().ClosedCards(6), 3);
  EXPECT_EQ(arr().ClosedCards(0), 0);
  arr().MoveCard(3, 0, 0, 0, 0, 0, 1);  // two cards go: the one below turns up
  EXPECT_EQ(arr().ClosedCards(6), 2);
}

// Card 0 is alone on pile 3, and pile 5 holds cards 1 and 2. Once card 0 leaves, pile 3 reads as
// empty in every query. Moving card 1 with its 2 followers back refills it to top 2, and two undos
// restore both piles.
TEST_F(MoveCardTest, EmptiedPileIsEmptyUntilRefilledAndUndoBringsItBack) {
  const int only = Deal(0, 3, 1)[0];
  const int other = Deal(0, 5, 2, 2)[1];
  arr().MoveCard(only, 0, 5, 2);
  EXPECT_EQ(arr().GetTop(0, 3), -1);
  EXPECT_EQ(arr().GetTopPicID(0, 3), -1);
  EXPECT_EQ(arr().GetPicID(0, 3, 0), -1);
  EXPECT_EQ(trans().Record(1).tMod, 0);  // nothing below: nothing turned
  arr().MoveCard(other - 1, 0, 3, 0, 0, 0, 2);
  EXPECT_EQ(arr().GetTop(0, 3), 2);
  EXPECT_EQ(arr().GetTop(0, 5), -1);
  ExpectConsistent();
  EXPECT_TRUE(trans().Undo());
  EXPECT_TRUE(trans().Undo());
  EXPECT_EQ(arr().GetTopPicID(0, 3), only);
  EXPECT_EQ(arr().GetTop(0, 5), 1);
  ExpectConsistent();
}

// Init empties every pile while keeping the card total at 52, and it takes cards off the table.
TEST_F(MoveCardTest, ANewShuffleEmptiesTheModel) {
  Deal(0, 0, 3);
  arr().Init(core::GameNumber(99));
  EXPECT_EQ(arr().GetTop(0, 0), -1);
  EXPECT_EQ(arr().GetPicID(0, 0, 0), -1);
  EXPECT_EQ(arr().TotalCards(), 52);
  EXPECT_FALSE(card(0).OnTable());
  ExpectConsistent();
  arr().MoveCard(1, 0, 0, 0, kModDeal);  // from off the table: no pile of the last game is touched
  EXPECT_EQ(arr().GetTop(0, 0), 0);
  ExpectConsistent();
}

using MoveCardDeathTest = MoveCardTest;

// Each broken argument must abort with a message containing the quoted word. The cases are cell 5,
// pile 26, a slot past the pile (alone or with followers), an unknown PicID, a follower count that
// differs from the cards above, the undealt card 40, and mode 7.
TEST_F(MoveCardDeathTest, BrokenCallsStop) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Deal(0, 0, 3, 3);
  EXPECT_DEATH(arr().MoveCard(2, 5, 0, 0), "cell");
  EXPECT_DEATH(arr().MoveCard(2, 0, 26, 0), "pile");
  EXPECT_DEATH(arr().MoveCard(2, 0, 1, 53), "destination");
  EXPECT_DEATH(arr().MoveCard(2, 0, 1, 51, 0, 0, 2), "destination");
  EXPECT_DEATH(arr().MoveCard(52, 0, 1, 0), "PicID");
  EXPECT_DEATH(arr().MoveCard(-1, 0, 1, 0), "PicID");
  EXPECT_DEATH(arr().MoveCard(0, 0, 1, 0, 0, 0, 1), "rest of the pile");
  EXPECT_DEATH(arr().MoveCard(40, 0, 1, 0), "lies on no pile");
  EXPECT_DEATH(arr().MoveCard(2, 0, 1, 0, 7), "mode");
  EXPECT_DEATH(arr().GetTop(0, -1), "pile");
  EXPECT_DEATH(arr().GetPicID(0, 0, 53), "position");
  EXPECT_DEATH(engine::mFunc::CardCell(*ctx, 104), "PicID");
}

// core::oData must be null here, so enabling the after-move pass aborts.
TEST_F(MoveCardDeathTest, TheAfterMovePassIsTakenOnlyWithTheDataObject) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(core::oData, nullptr);
  EXPECT_DEATH(engine::mPlay::EnableAfterMovePass(*ctx), "without the data object");
}

}  // namespace
