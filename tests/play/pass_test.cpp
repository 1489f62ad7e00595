// The after-move pass, the stock actions and the redeals on hand-made tables.
#include "tests/play/playfixture.h"

#include "engine/mcards.h"
#include "engine/rulecodes.h"

using engine::kGoal;
using engine::kHome;
using engine::kRes;
using engine::kStock;
using engine::kWaste;
using engine::mPlay::PressResult;
using namespace playtest;

namespace {

// Undo steps until nothing is left.
int UndoSteps(engine::cTrans& t) {
  // Each Undo call reverts one undo step, which can hold many records tied by Multi, so this
  // counts steps, not records.
  int n = 0;
  while (t.Undo()) ++n;
  return n;
}

}  // namespace

// Adds game shapes and a direct call of the after-move pass to PlayTest's table helpers.
class PassTest : public PlayTest {
 protected:
  // Complete-run games: ten tableau piles, eight foundations building up in suit from the Ace.
  void CompleteRunGame(std::int32_t goalOrder = 2, std::int16_t goalDiv = 0) {
    games().Home(10, 7, 0, 0, 0, -1, 200, 3000, 1200, 250);
    games().Goal(8, goalOrder, 0, 0, 0, 200, 200, 1200, 0);
    games().Stock(1, 2, 13000, 200, 0);
    Begin(104, 2, 0, goalDiv);
  }
  // Thirteen cards of one suit whose top is `topRank`: K..A with the Ace on top, or A..K.
  std::vector<int> Run(int pile, int suit, bool aceOnTop, int suitpile = -1) {
    std::vector<int> ids;
    // Cards are put bottom first, so with aceOnTop the ranks run K down to A and ids[12] is the
    // Ace on top; ids keep that bottom-to-top order.
    for (int i = 0; i < 13; ++i)
      ids.push_back(Put(kHome, pile, aceOnTop ? K - i : i, suit, true, suitpile));
    return ids;
  }
  // Runs the pass as the end of a move would, without any move before it.
  void Pass() { engine::mPlay::AfterMove(*ctx); }
};

TEST_F(PassTest, CompleteRunGoesHomeAsOneGroupAndKeepsTheCardBelow) {
  CompleteRunGame();
  const int bottom = Put(kHome, 0, 5, 3);
  Run(0, 1, true);
  Pass();
  // Top gives the top card's index in the pile, -1 when empty: 0 means only the five below the run
  // is left.
  EXPECT_EQ(Top(kHome, 0), 0) << Dump();
  EXPECT_EQ(arr().GetTopPicID(kHome, 0), bottom);
  EXPECT_EQ(Top(kGoal, 1), 12) << "to the run's Suitpile";
  EXPECT_EQ(trans().TransCount(), 13);
  // Records 1 to 12 carry Multi 1 and record 13 carries 0, which binds all thirteen into the
  // single undo step counted next.
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(trans().Record(k).Multi, 1) << k;
  EXPECT_EQ(trans().Record(13).Multi, 0);
  EXPECT_EQ(UndoSteps(trans()), 1);
  // Undo puts all fourteen cards back, so the top index is 13.
  EXPECT_EQ(Top(kHome, 0), 13);
  ExpectConsistent();
}

TEST_F(PassTest, CompleteRunNeedsItsBaseOnTopAndTheFoundationOrder) {
  CompleteRunGame();
  Run(0, 0, false);  // King on top: not a run when the foundations build up
  for (int r = K; r >= A; --r) Put(kHome, 1, r, r == 7 ? 3 : 1);  // one card of another suit
  for (int r : {K, Q, J, 9, 8, 6, 7, 5, 4, 3, 2, 1, A}) Put(kHome, 2, r, 2);  // 7 and 8 swapped
  Pass();
  // None of the three piles is a run, so each keeps its thirteen cards (top index 12).
  EXPECT_EQ(Top(kHome, 0), 12);
  EXPECT_EQ(Top(kHome, 1), 12) << Dump();
  EXPECT_EQ(Top(kHome, 2), 12);
  // Foundations building down (Reversed Spider): the King on top goes home.
  CompleteRunGame(1);
  Run(0, 0, false);
  Run(1, 1, true);
  Pass();
  // With goalOrder 1 only the King-topped pile goes home; the Ace-topped pile 1 stays.
  EXPECT_EQ(Top(kHome, 0), -1) << Dump();
  EXPECT_EQ(Top(kGoal, 0), 12);
  EXPECT_EQ(Top(kHome, 1), 12);
}

TEST_F(PassTest, GoalDivFoldsTwoRunsOntoOnePile) {
  // goalDiv 4 with eight foundations: runs aimed at Suitpile 0 and 4 both land on foundation 0, 26
  // cards (top index 25), leaving foundation 4 empty.
  CompleteRunGame(2, 4);
  Run(0, 0, true, 0);
  Run(1, 0, true, 4);
  Pass();
  EXPECT_EQ(Top(kGoal, 0), 25) << Dump();
  EXPECT_EQ(Top(kGoal, 4), -1);
  ExpectConsistent();
}

TEST_F(PassTest, OneRowThatCompletesTwoRunsTakesBothInTheirOwnGroups) {
  CompleteRunGame();
  for (int p : {0, 1})
    for (int i = 0; i < 12; ++i) Put(kHome, p, K - i, p);
  Put(kStock, 0, A, 1);
  const int aceForPile0 = Put(kStock, 0, A, 0);
  ASSERT_EQ(Press(aceForPile0), PressResult::StockAction);
  EXPECT_EQ(Top(kGoal, 0), 12) << Dump();
  EXPECT_EQ(Top(kGoal, 1), 12);
  // Two records for the row's two cards, then thirteen for each completed run.
  EXPECT_EQ(trans().TransCount(), 2 + 26);
  EXPECT_EQ(UndoSteps(trans()), 3) << "the row, then one group per run";
  ExpectConsistent();
}

TEST_F(PassTest, AutoPlayClimbsOneUndoStepPerCard) {
  // Both settings give the same result: A, 2, 3, 4 climb from waste, tableau and reserve, each its
  // own record with Multi 0 and its own AutoPlay sound.
  for (std::int16_t setting : {1, 2}) {
    data().SetAutoplay(setting);
    Begin();
    games().SetGoalBase(0);
    Put(kHome, 0, 2, 0);
    Put(kHome, 1, 1, 0);
    Put(kRes, 0, 3, 0);
    Put(kWaste, 0, A, 0);
    Pass();
    EXPECT_EQ(Top(kGoal, 0), 3) << "Autoplay " << setting << Dump();
    EXPECT_EQ(trans().TransCount(), 4);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(trans().Record(k).Multi, 0);
    EXPECT_EQ(sounds.count("AutoPlay"), 4);
    sounds.clear();
  }
  data().SetAutoplay(0);
  Begin();
  Put(kWaste, 0, A, 0);
  Pass();
  EXPECT_EQ(Top(kGoal, 0), -1) << "Autoplay off";
}

TEST_F(PassTest, AutoPlayOffersOnlyTopsAndTheFaceUpStock) {
  data().SetAutoplay(1);
  Begin();
  Put(kHome, 0, A, 0);
  Put(kHome, 0, 7, 1);  // the Ace lies under a 8
  Put(kStock, 0, A, 2);
  Pass();
  // The stock Ace is face up but not offered until StockType is 1; the Ace under the eight is
  // never offered.
  EXPECT_EQ(Top(kGoal, 0), -1);
  games().Stock(1, 0, 200, 200, 0, 0, 1);
  Pass();
  EXPECT_EQ(Top(kGoal, 0), 0) << "StockType 1: the stock's top is played" << Dump();
}

TEST_F(PassTest, AutoFillTakesWasteThenStockThenNothing) {
  Begin(52, 0, 0, 0, 1);
  const int w = Put(kWaste, 0, 4);
  const int s = Put(kStock, 0, 9, 0, false);
  // Piles 2 to 6 hold Kings, so only piles 0 and 1 are empty: the waste fills pile 0, then the
  // stock fills pile 1.
  for (int p = 2; p < 7; ++p) Put(kHome, p, K);
  Pass();
  EXPECT_TRUE(At(w, kHome, 0, 0)) << Dump();
  EXPECT_TRUE(At(s, kHome, 1, 0));
  // FaceMode 0 is face up: the face-down stock card is turned as it fills the pile.
  EXPECT_EQ(card(s).FaceMode, 0);
  EXPECT_EQ(trans().Record(2).tMod, engine::kModFromStock);
  // AutoFill 3 from reserve pile 0.
  Begin(52, 0, 0, 0, 3);
  const int r = Put(kRes, 0, 4);
  Put(kRes, 1, 5);
  Pass();
  EXPECT_TRUE(At(r, kHome, 0, 0)) << Dump();
  EXPECT_EQ(Top(kHome, 1), -1) << "reserve pile 1 never fills";
  ExpectConsistent();
}

TEST_F(PassTest, StockMoves) {
  // One card to the waste.
  Begin();
  Put(kStock, 0, 3, 0, false);
  const int top = Put(kStock, 0, 4, 0, false);
  EXPECT_EQ(Press(top), PressResult::StockAction);
  EXPECT_TRUE(At(top, kWaste, 0, 0));
  EXPECT_FALSE(ctx->Drag.Dragging);
  // The press already moved the card, so there is nothing to release.
  EXPECT_FALSE(Release(top)) << "a stock action holds nothing";
  // Three, of two.
  games().Stock(1, 4, 200, 200, 0);
  Begin();
  const int a = Put(kStock, 0, 3, 0, false);
  Put(kStock, 0, 4, 0, false);
  EXPECT_EQ(Press(a), PressResult::StockAction) << "a press on any stock card acts on the top";
  EXPECT_EQ(Top(kStock), -1);
  EXPECT_EQ(Top(kWaste), 1);
  // StockMove 10: three rows, then one card to the waste.
  games().Stock(1, 10, 200, 200, 0);
  Begin();
  // Thirty face-down cards: the first three presses each add a row, shown by pile 6's top index
  // growing 0, 1, 2; the fourth turns one card to the waste.
  for (int i = 0; i < 30; ++i) Put(kStock, 0, i % 13, i % 4, false);
  for (int press = 1; press <= 4; ++press) {
    ASSERT_EQ(Press(arr().GetTopPicID(kStock, 0)), PressResult::StockAction);
    EXPECT_EQ(Top(kHome, 6), press <= 3 ? press - 1 : 2) << press;
    EXPECT_EQ(Top(kWaste), press <= 3 ? -1 : 0) << press;
  }
  // The count of rows dealt stays at 3 even after all four steps are undone.
  EXPECT_EQ(games().CarreNapCount(), 3);
  EXPECT_EQ(UndoSteps(trans()), 4);
  EXPECT_EQ(games().CarreNapCount(), 3) << "undo does not lower it";
  ExpectConsistent();
}

TEST_F(PassTest, DealRowIsOneGroupAndStopsWhenTheStockRunsOut) {
  games().Stock(1, 2, 200, 200, 0);
  Begin();
  Put(kHome, 1, 7);
  for (int i = 0; i < 4; ++i) Put(kStock, 0, i, 1, false);
  ASSERT_EQ(Press(arr().GetTopPicID(kStock, 0)), PressResult::StockAction);
  // The stock holds four cards, so piles 0 to 3 get one each and the row stops before pile 4; pile
  // 1 already held a seven, so its top index is 1.
  EXPECT_EQ(Top(kHome, 0), 0) << "empty piles get a card too";
  EXPECT_EQ(Top(kHome, 1), 1);
  EXPECT_EQ(Top(kHome, 3), 0);
  EXPECT_EQ(Top(kHome, 4), -1);
  EXPECT_EQ(view->repaints, 4 * 6) << "Speed 5: five frames and the final place per card";
  EXPECT_EQ(UndoSteps(trans()), 1);
  EXPECT_EQ(Top(kStock), 3);
  ExpectConsistent();
}

TEST_F(PassTest, FaceUpStockPicksItsTop) {
  games().Stock(1, 0, 200, 200, 0, 0, 1);
  Begin();
  const int below = Put(kStock, 0, 3);
  const int top = Put(kStock, 0, 5, 1);
  // Only the face-up stock's top can be picked; the card beneath it is refused.
  EXPECT_EQ(Press(below), PressResult::Refused);
  ASSERT_EQ(Press(top), PressResult::Picked);
  DragOnto(top, kHome, 0);
  EXPECT_TRUE(Release(top));
  EXPECT_TRUE(At(top, kHome, 0, 0));
}

TEST_F(PassTest, RedealWasteReversesTheWasteFaceDown) {
  games().Stock(1, 0, 200, 200, 0, 2);
  Begin(52, 0, -1);
  const int a = Put(kWaste, 0, 1);
  Put(kWaste, 0, 2);
  const int c = Put(kWaste, 0, 3);
  ASSERT_TRUE(engine::mPlay::StockClick(*ctx));
  // The waste's bottom card ends on the stock's top (index 2) and its top card on the bottom.
  EXPECT_TRUE(At(a, kStock, 0, 2)) << "the first turned card is turned first again" << Dump();
  EXPECT_TRUE(At(c, kStock, 0, 0));
  for (int id = 0; id < 3; ++id) EXPECT_EQ(card(id).FaceMode, 1);
  EXPECT_EQ(engine::mPlay::RedealCount(*ctx), 1);
  EXPECT_EQ(games().StockNum(), 2) << "unlimited redeals never stop";
  // A redeal needs an empty stock, and the first click has just refilled it.
  EXPECT_FALSE(engine::mPlay::StockClick(*ctx)) << "the stock is not empty";
  EXPECT_EQ(UndoSteps(trans()), 1);
  EXPECT_TRUE(At(c, kWaste, 0, 2));
  EXPECT_EQ(card(c).FaceMode, 0);
  EXPECT_EQ(engine::mPlay::RedealCount(*ctx), 1) << "undo does not lower it";
  ExpectConsistent();
}

TEST_F(PassTest, RedealLimits) {
  struct Case {
    std::int16_t redeals;
    int clicksThatRedeal;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
    games().Stock(1, 0, 200, 200, 0, 2);
    Begin(52, 0, c.redeals);
    int made = 0;
    for (int click = 0; click < 4; ++click) made += engine::mPlay::StockClick(*ctx) ? 1 : 0;
    EXPECT_EQ(made, c.clicksThatRedeal) << c.redeals;
    // StockNum drops from 2 to 1 when the last allowed redeal is used; with no redeals allowed it
    // is never touched.
    EXPECT_EQ(games().StockNum(), c.redeals == 0 ? 2 : 1) << c.redeals;
  }
}

// The stock's picture, as the table's tick and the last redeal set it.
TEST_F(PassTest, StockMarkFollowsStockNumAndWhatIsLeftToRedeal) {
  struct Case {
    const char* what;
    std::int16_t stockNum;
    std::int32_t gameType;
    int stockCards, wasteCards;
    std::int32_t marker;  // -1: left as it was
  };
  const Case cases[] = {
      {"redeals, nothing left", 2, 0, 0, 0, engine::mCards::kMarkStop},
      {"redeals, waste left", 2, 0, 0, 1, engine::mCards::kMarkRedeal},
      {"redeals, stock left", 2, 0, 1, 0, engine::mCards::kMarkRedeal},
      {"arrows stay", 2, engine::GameType::kArrowsStay, 0, 0, engine::mCards::kMarkRedeal},
      {"no redeal left", 1, 0, 1, 1, engine::mCards::kMarkStop},
      {"no marker", 0, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    games().Stock(1, 0, 200, 200, 0, c.stockNum);
    Begin(52, c.gameType, -1);
    for (int i = 0; i < c.stockCards; ++i) Put(kStock, 0, i);
    for (int i = 0; i < c.wasteCards; ++i) Put(kWaste, 0, 5 + i);
    // The marker is reset to -1 first, so a case expecting -1 proves UpdateStockMark left it
    // alone.
    ctx->Holders.SetMarker(kStock, 0, -1);
    engine::mPlay::UpdateStockMark(*ctx);
    EXPECT_EQ(ctx->Holders.Holder(kStock, 0).Marker, c.marker) << c.what;
  }
}

TEST_F(PassTest, TheLastRedealShowsTheStopSign) {
  games().Stock(1, 0, 200, 200, 0, 2);
  Begin(52, 0, 1);
  Put(kWaste, 0, 3);
  ASSERT_TRUE(engine::mPlay::StockClick(*ctx));
  EXPECT_EQ(games().StockNum(), 1);
  EXPECT_EQ(ctx->Holders.Holder(kStock, 0).Marker, engine::mCards::kMarkStop);
}

TEST_F(PassTest, RedealHomeGathersAndDealsInRows) {
  games().Stock(1, 0, 200, 200, 0, 2);
  games().Home(3, 9, 0, 0, 0, -1, 200, 3000, 1200, 250);
  Begin(52, 5, 1, 0, 0, 1);
  const int p0a = Put(kHome, 0, 1);
  const int p0b = Put(kHome, 0, 2);
  const int p2 = Put(kHome, 2, 3);
  const int w = Put(kWaste, 0, 9);
  ASSERT_TRUE(engine::mPlay::StockClick(*ctx));
  // Stock bottom-up: p0b, p0a, p2; dealt from the top: p2 to pile 0, p0a to 1, p0b to 2.
  EXPECT_TRUE(At(p2, kHome, 0, 0)) << Dump();
  EXPECT_TRUE(At(p0a, kHome, 1, 0));
  EXPECT_TRUE(At(p0b, kHome, 2, 0));
  EXPECT_TRUE(At(w, kWaste, 0, 0)) << "the waste is not touched";
  EXPECT_EQ(games().StockNum(), 1);
  EXPECT_EQ(UndoSteps(trans()), 1);
  // One undo puts the whole gather and deal back: p0b lies again at index 1 on pile 0.
  EXPECT_TRUE(At(p0b, kHome, 0, 1));
  ExpectConsistent();
}

TEST_F(PassTest, CodesBeyondTheTablesDoNothingOdd) {
  games().Home(7, 99, 0, 0, 0, -1, 200, 3000, 1200, 250);
  games().Goal(4, -5, 0, 0, 0, 4000, 200, 1200, 0);
  games().Stock(1, 99, 200, 200, 0, 2);
  data().SetAutoplay(1);
  // Every rule code here lies outside the values the other tests use; each check below expects a
  // plain, harmless outcome.
  Begin(52, 77, -1, 0, 9, 7);
  Put(kHome, 0, 5);
  const int w = Put(kWaste, 0, 4, 1);
  Put(kStock, 0, 6, 0, false);
  const int s = Put(kStock, 0, 7, 0, false);
  EXPECT_FALSE(Drop(w, kHome, 0)) << "no build";
  EXPECT_EQ(Press(s), PressResult::StockAction);
  EXPECT_TRUE(At(s, kWaste, 0, 1)) << "one card turned";
  EXPECT_EQ(Top(kStock), 0);
  Put(kGoal, 0, A);
  const int two = Put(kHome, 3, 1);
  // Foundation order -5 builds nothing, not even a two on an Ace.
  EXPECT_FALSE(Drop(two, kGoal, 0));
  // Redeal type 7: the click counts but moves nothing.
  arr().MoveCard(arr().GetTopPicID(kStock, 0), kHome, 5, 0, engine::kModPlain);
  const auto before = Table();
  EXPECT_TRUE(engine::mPlay::StockClick(*ctx));
  EXPECT_EQ(Table(), before);
  ExpectConsistent();
}

TEST_F(PassTest, ADeepCascadeWinsOnceAndStopsWithItsGame) {
  // Eight piles of one suit block each, the Ace on top: one pass carries all 104 cards home,
  // each move nested in the one before.
  games().Home(8, 0, 0, 0, 3, -1, 200, 3000, 1200, 250);
  games().Goal(8, 2, 0, 0, 0, 200, 200, 1200, 0);
  Begin(104);
  for (int p = 0; p < 8; ++p)
    for (int r = K; r >= A; --r) Put(kHome, p, r, p % 4, true, p);
  data().SetAutoplay(1);
  int depth = 0, deepest = 0;
  // Each move of the pass calls this hook, which runs the pass again, so depth counts nesting;
  // deepest reaching 104 shows every move ran inside the one before.
  ctx->Hooks.AfterMove = [&] {
    deepest = std::max(deepest, ++depth);
    engine::mPlay::AfterMove(*ctx);
    --depth;
  };
  // This stub only counts when every card is home; it ends the game and bumps the counter, which
  // the nested passes above it must notice and stop on.
  ctx->Hooks.CheckWin = [&] {
    if (arr().TotalGoalCards() != games().TotalCards()) return;
    ++wins;  // the won dialog ends the game
    running = false;
    ctx->BumpGameCounter();
  };
  engine::mPlay::AfterMove(*ctx);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(arr().TotalGoalCards(), 104);
  EXPECT_GE(deepest, 104);
  EXPECT_EQ(trans().TransCount(), 104);
}

TEST_F(PassTest, MultiMoveLoopsStopWhenTheirGameIsReplaced) {
  games().Stock(1, 2, 200, 200, 0, 2);
  Begin(52, 2, -1);
  for (int i = 0; i < 10; ++i) Put(kStock, 0, i, 0, false);
  for (int i = 0; i < 5; ++i) Put(kWaste, 0, i);
  int moves = 0;
  // Another game starts from inside the second move of each loop.
  ctx->Hooks.CheckWin = [&] {
    // Bumping the counter on the second move marks the game as replaced mid-loop.
    if (++moves == 2) ctx->BumpGameCounter();
  };
  engine::mPlay::DealRow(*ctx);
  EXPECT_EQ(moves, 2) << "the row stops after the move that replaced its game";
  // The stock had ten cards (top index 9); the row took two before stopping, leaving 7.
  EXPECT_EQ(Top(kStock), 7);
  // The stock is emptied onto the waste without undo records, so the redeal has cards to take.
  while (Top(kStock) >= 0)
    arr().MoveCard(arr().GetTopPicID(kStock, 0), kWaste, 0, Top(kWaste) + 1, engine::kModPlain, 0,
                   0, 0, true);
  ctx->NewTrans();
  moves = 0;
  // The new log holds only the redeal's records, so its count of 2 shows the loop stopped after
  // the second move.
  engine::mPlay::RedealWaste(*ctx);
  EXPECT_EQ(moves, 2);
  EXPECT_EQ(trans().TransCount(), 2);
  EXPECT_FALSE(trans().GroupOpen()) << "the group is closed on its own log only";
}

TEST_F(PassTest, AutoplaySwitchedOnDuringADragPassesAfterTheRelease) {
  Begin();
  games().SetGoalBase(0);
  Put(kWaste, 0, A, 0);
  const int held = Put(kHome, 0, 5, 1);
  ASSERT_EQ(Press(held), PressResult::Picked);
  data().SetAutoplay(1);
  engine::mPlay::AutoplaySwitchedOn(*ctx);
  // While a card is held the switch-on pass waits; the waste Ace stays put.
  EXPECT_EQ(Top(kGoal, 0), -1) << "nothing moves under a held card";
  EXPECT_FALSE(Release(held));
  // The refused drop ends the drag, and the waiting pass then plays the Ace.
  EXPECT_EQ(Top(kGoal, 0), 0) << Dump();
  engine::mPlay::AutoplaySwitchedOn(*ctx);  // no drag: at once, and nothing left to play
  // The second call finds nothing to play, so only the Ace's record exists.
  EXPECT_EQ(trans().TransCount(), 1);
}
