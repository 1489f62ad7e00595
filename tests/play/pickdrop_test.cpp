// Pick-up, drag and drop through the input entry on hand-made tables.
#include "tests/play/playfixture.h"

using engine::kGoal;
using engine::kHome;
using engine::kRes;
using engine::kStock;
using engine::kWaste;
using engine::mPlay::PressResult;
using namespace playtest;

TEST_F(PlayTest, MaxExtraCardsCountsEmptyTableauAndReserve) {
  struct Case {
    int filledHome, resPiles, want;
  };
  for (const Case c : {Case{7, 4, 4}, Case{6, 4, 9}, Case{5, 4, 14}, Case{4, 0, 3}}) {
    games().Res(static_cast<std::int16_t>(c.resPiles), 0, 9000, 1700, 1200, 0);
    Begin(52, 1);
    for (int p = 0; p < c.filledHome; ++p) Put(kHome, p, K);
    EXPECT_EQ(engine::mFunc::MaxExtraCards(*ctx), c.want) << c.filledHome << " " << c.resPiles;
  }
}

TEST_F(PlayTest, RunLengthIsLimitedInGameType1) {
  struct Case {
    int filledHome, runLength;
    bool picks;
  };
  // Four empty reserve piles; no empty tableau pile, then one.
  for (const Case c :
       {Case{7, 5, true}, Case{7, 6, false}, Case{6, 10, true}, Case{6, 11, false}}) {
    Begin(52, 1);
    const auto run = AltRun(0, K, c.runLength);
    for (int p = 1; p < c.filledHome; ++p) Put(kHome, p, K, 2);
    EXPECT_EQ(Press(run[0]) == PressResult::Picked, c.picks) << c.filledHome << " " << c.runLength;
    Release(run[0]);
    ExpectConsistent();
  }
}

TEST_F(PlayTest, PickRefusals) {
  Begin();
  // A face-down card inside the run: the run may not carry it.
  const int k0 = Put(kHome, 0, K, 0);
  Put(kHome, 0, Q, 1, false);
  const int j0 = Put(kHome, 0, J, 0);
  EXPECT_EQ(Press(k0), PressResult::Refused);
  EXPECT_EQ(Press(j0), PressResult::Picked) << "the top card is always picked";
  Release(j0);
  // A face-down card under the top.
  const int down = Put(kHome, 1, 9, 0, false);
  Put(kHome, 1, 8, 1);
  EXPECT_EQ(Press(down), PressResult::Refused);
  // Out of order above the pressed card.
  const int seven = Put(kHome, 2, 7, 0);
  Put(kHome, 2, 6, 1);
  Put(kHome, 2, 9, 0);
  EXPECT_EQ(Press(seven), PressResult::Refused);
  // In order, but MultiMove off.
  const auto run = AltRun(3, 9, 3);
  EXPECT_EQ(Press(run[0]), PressResult::Picked);
  Release(run[0]);
  auto d = games().Definition();
  d.MultiMove = 0;
  games().SetDefinition(d);
  EXPECT_EQ(Press(run[0]), PressResult::Refused);
  EXPECT_FALSE(ctx->Drag.Dragging);
  // Below the top of the waste, a foundation or a reserve pile: nothing.
  const int w0 = Put(kWaste, 0, 3);
  Put(kWaste, 0, 4);
  const int f0 = Put(kGoal, 0, A);
  Put(kGoal, 0, 1);
  const int r0 = Put(kRes, 0, 5);
  Put(kRes, 0, 6);
  for (int id : {w0, f0, r0}) EXPECT_EQ(Press(id), PressResult::Refused) << id;
  ExpectConsistent();
}

TEST_F(PlayTest, RunFollowsTheMouseAndGoesBackOnItsSlots) {
  struct Case {
    std::int32_t pileOrder;
    std::int16_t step;
    int fanX, fanY;
  };
  for (const Case c : {Case{0, 200, 0, 250}, Case{0, 180, 0, 250}, Case{2, 200, 180, 0}}) {
    games().Home(7, 4, 0, 0, 0, -1, 200, 3000, 1200, c.step, 20, 0, c.pileOrder);
    Begin();
    const auto run = AltRun(0, K, 3);
    ASSERT_EQ(Press(run[1]), PressResult::Picked);
    EXPECT_EQ(ctx->Drag.DragCount, 1);
    DragToPoint(run[1], 5000, 9000);
    EXPECT_EQ(card(run[1]).Left, 5000);
    EXPECT_EQ(card(run[1]).Top, 9000);
    EXPECT_EQ(card(run[2]).Left, 5000 + c.fanX);
    EXPECT_EQ(card(run[2]).Top, 9000 + c.fanY);
    EXPECT_GT(card(run[2]).Stacking, card(run[1]).Stacking) << "the top card stays uppermost";
    EXPECT_FALSE(Release(run[1]));
    EXPECT_FALSE(ctx->Drag.Dragging);
    ExpectConsistent();  // every card back on the place of its slot
    EXPECT_EQ(trans().TransCount(), 0);
  }
}

TEST_F(PlayTest, DropTakesTheCentreFirstThenTheFirstOverlapInOrder) {
  struct Case {
    bool pile2Accepts;
    int want;
  };
  for (const Case c : {Case{true, 2}, Case{false, 3}}) {
    Begin();
    const int seven = Put(kHome, 0, 6, 1);
    Put(kHome, 2, 7, c.pile2Accepts ? 0 : 3);
    Put(kHome, 3, 7, 2);
    ASSERT_EQ(Press(seven), PressResult::Picked);
    // Centre inside pile 2's card, the right edge over pile 3's.
    DragToPoint(seven, games().GetCordX(kHome, 2, 0) + 400, games().GetCordY(kHome, 2, 0) + 100);
    EXPECT_TRUE(Release(seven));
    EXPECT_TRUE(At(seven, kHome, c.want, 1)) << Dump();
    ExpectConsistent();
  }
}

TEST_F(PlayTest, OverlapPassOffersTheReserveBeforeTheFoundations) {
  games().Home(7, 4, 0, 0, 0, -1, 200, 6000, 1200, 250);
  games().Res(4, 0, 7600, 1800, 1200, 0);
  Begin();
  const int ace = Put(kWaste, 0, A);
  ASSERT_EQ(Press(ace), PressResult::Picked);
  // Spans foundation 3 (top 200) and reserve 0 (top 1800); the centre is in neither.
  DragToPoint(ace, games().GetCordX(kGoal, 3, 0), 1000);
  EXPECT_TRUE(Release(ace));
  EXPECT_TRUE(At(ace, kRes, 0, 0)) << Dump();
}

TEST_F(PlayTest, EdgesAreStrict) {
  games().Home(7, 4, 0, 0, 3, -1, 200, 3000, 1200, 250);  // empty piles take nothing
  Begin();
  const int seven = Put(kHome, 0, 6, 1);
  Put(kHome, 3, 7, 0);
  const int X = games().GetCordX(kHome, 3, 0), Y = games().GetCordY(kHome, 3, 0);
  // Touching edges: neither the centre nor the overlap test hits.
  ASSERT_EQ(Press(seven), PressResult::Picked);
  DragToPoint(seven, X + 1065, Y);
  EXPECT_FALSE(Release(seven));
  // The centre exactly on the left edge: the overlap pass takes it.
  ASSERT_EQ(Press(seven), PressResult::Picked);
  DragToPoint(seven, X - 532, Y);
  EXPECT_TRUE(Release(seven));
  EXPECT_TRUE(At(seven, kHome, 3, 1));
}

TEST_F(PlayTest, EmptyPileIsHitOneStepAboveItsPlace) {
  struct Case {
    int centreBelowPlace;  // the card's centre relative to the place-holder's top edge
    bool earlierAccepts;
    int want;
  };
  // Pile 3 is empty; pile 2 (earlier in the order) is overlapped too.
  for (const Case c : {Case{-200, true, 3}, Case{1300, true, 2}, Case{1300, false, 3}}) {
    Begin();
    const int nine = Put(kWaste, 0, 8, 1);
    Put(kHome, 2, 9, c.earlierAccepts ? 0 : 1);
    ASSERT_EQ(Press(nine), PressResult::Picked);
    const int X = games().GetCordX(kHome, 3, 0), Y = games().GetCordY(kHome, 3, 0);
    DragToPoint(nine, X - 200, Y + c.centreBelowPlace - 720);
    EXPECT_TRUE(Release(nine));
    EXPECT_EQ(card(nine).Pile, c.want) << c.centreBelowPlace << Dump();
  }
}

// A drop keeps the places it worked out until the table or the layout changes; a layout
// changed between two drops must be the one the second drop sees.
TEST_F(PlayTest, DropsSeeTheLayoutAsItIsNow) {
  games().Home(7, 4, 0, 0, 3, -1, 200, 3000, 1200, 250);  // empty piles take nothing
  Begin();
  const int seven = Put(kHome, 0, 6, 1);
  Put(kHome, 3, 7, 0);
  ASSERT_EQ(Press(seven), PressResult::Picked);
  DragToPoint(seven, 9000, 8000);  // over nothing
  EXPECT_FALSE(Release(seven));
  games().Home(7, 4, 0, 0, 3, -1, 200, 6000, 1200, 250);  // the tableau 3000 twips lower
  ASSERT_EQ(Press(seven), PressResult::Picked);
  DragOnto(seven, kHome, 3);
  EXPECT_TRUE(Release(seven)) << Dump();
  EXPECT_TRUE(At(seven, kHome, 3, 1));
}

TEST_F(PlayTest, OwnPileNeverTakesItsCardBack) {
  games().Goal(4, 9, 0, 0, 0, 4000, 200, 1200, 0);  // foundations take any card on any card
  Begin();
  const int f = Put(kGoal, 1, 5);
  const int h = Put(kHome, 0, 5);
  games().Home(7, 9, 0, 0, 0, -1, 200, 3000, 1200, 250);
  for (auto [id, cell, pile] : {std::tuple{f, kGoal, 1}, std::tuple{h, kHome, 0}}) {
    ASSERT_EQ(Press(id), PressResult::Picked);
    DragOnto(id, cell, pile);
    EXPECT_FALSE(Release(id)) << Dump();
    EXPECT_TRUE(At(id, cell, pile, 0));
  }
  ExpectConsistent();
  EXPECT_EQ(trans().TransCount(), 0);
}

TEST_F(PlayTest, TableauRules) {
  // EmptyFillType 2: an empty pile takes cards from the stock and the waste only.
  games().Home(7, 9, 0, 0, 2, -1, 200, 3000, 1200, 250);
  Begin();
  const int fromHome = Put(kHome, 0, 4);
  const int fromRes = Put(kRes, 0, 4);
  const int fromWaste = Put(kWaste, 0, 4);
  EXPECT_FALSE(Drop(fromHome, kHome, 5));
  EXPECT_FALSE(Drop(fromRes, kHome, 5));
  EXPECT_TRUE(Drop(fromWaste, kHome, 5));

  // EmptyNum: a King only (EmptyFillType 1).
  games().Home(7, 4, 0, 0, 1, -1, 200, 3000, 1200, 250);
  Begin();
  const int queen = Put(kWaste, 0, Q);
  EXPECT_FALSE(Drop(queen, kHome, 1));
  const int king = Put(kWaste, 0, K);
  EXPECT_TRUE(Drop(king, kHome, 1));
  EXPECT_FALSE(Drop(queen, kHome, 1)) << "colours must differ";
  const int blackQueen = Put(kWaste, 0, Q, 1);
  EXPECT_TRUE(Drop(blackQueen, kHome, 1));
}

TEST_F(PlayTest, TableauRulesOnHeightAndHomeToHome) {
  games().Home(7, 9, 0, 0, 0, -1, 200, 3000, 1200, 250);
  Begin();
  games().SetHomeMaxCards(3);
  Put(kHome, 0, 1);
  Put(kHome, 0, 2);
  Put(kHome, 1, 1);
  Put(kHome, 1, 2);
  Put(kHome, 1, 3);
  const int a = Put(kWaste, 0, 7);
  EXPECT_FALSE(Drop(a, kHome, 1)) << "a pile of three refuses";
  EXPECT_TRUE(Drop(a, kHome, 0)) << "a pile of two takes";

  games().SetHomeMaxCards(0);
  games().SetNoH2HMove(true);
  const int b = Put(kHome, 4, 6);
  EXPECT_FALSE(Drop(b, kHome, 1)) << "tableau to a non-empty tableau pile";
  EXPECT_TRUE(Drop(b, kHome, 5)) << "an empty pile is judged by EmptyNum alone";
  const int c = Put(kWaste, 0, 9);
  EXPECT_TRUE(Drop(c, kHome, 1));
  ExpectConsistent();
}

TEST_F(PlayTest, ReserveAndFoundationRules) {
  Begin();
  games().SetGoalBase(0);
  const auto run = AltRun(0, 5, 2);
  EXPECT_EQ(Press(run[0]), PressResult::Picked);
  DragOnto(run[0], kRes, 0);
  EXPECT_FALSE(Release(run[0])) << "a carried card never goes to the reserve";
  const int two = Put(kWaste, 0, 1);
  EXPECT_FALSE(Drop(two, kGoal, 0)) << "an empty foundation takes GoalBase only";
  const int ace = Put(kWaste, 0, A);
  EXPECT_TRUE(Drop(ace, kGoal, 0));
  EXPECT_TRUE(Drop(two, kGoal, 0));
  const int three = Put(kWaste, 0, 2, 1);
  EXPECT_FALSE(Drop(three, kGoal, 0)) << "foundation Order 2 wants the same suit";
  EXPECT_TRUE(Drop(three, kRes, 2));
  const int four = Put(kWaste, 0, 3);
  EXPECT_FALSE(Drop(four, kRes, 2)) << "an occupied reserve pile";
  ExpectConsistent();
}

TEST_F(PlayTest, FullFoundationAndCompleteRunGamesTakeNoDrop) {
  games().Goal(4, 9, 0, 0, 0, 4000, 200, 1200, 0);
  Begin();
  for (int i = 0; i < 13; ++i) Put(kGoal, 0, i);
  const int x = Put(kWaste, 0, A);
  EXPECT_FALSE(Drop(x, kGoal, 0)) << "13 cards";
  EXPECT_TRUE(Drop(x, kGoal, 1));
  // GameType 2: a foundation card may leave, but nothing is dropped on a foundation.
  Begin(52, 2);
  const int f = Put(kGoal, 0, 5);
  const int w = Put(kWaste, 0, 6);
  EXPECT_FALSE(Drop(w, kGoal, 0));
  EXPECT_FALSE(Drop(w, kGoal, 1));
  games().Home(7, 9, 0, 0, 0, -1, 200, 3000, 1200, 250);
  EXPECT_TRUE(Drop(f, kHome, 0));
}

TEST_F(PlayTest, ASecondPressWhileHoldingIsIgnored) {
  Begin();
  const int a = Put(kHome, 0, 5);
  const int b = Put(kHome, 1, 9);
  ASSERT_EQ(Press(a), PressResult::Picked);
  const auto origin = std::pair{ctx->Drag.DragOriginLeft, ctx->Drag.DragOriginTop};
  DragToPoint(a, 9000, 9000);
  EXPECT_EQ(engine::mPlay::CardMouseDown(*ctx, a, 10, 10), PressResult::Ignored);
  EXPECT_EQ(Press(b), PressResult::Ignored);
  EXPECT_TRUE(ctx->Drag.Dragging);
  EXPECT_EQ(origin, (std::pair{ctx->Drag.DragOriginLeft, ctx->Drag.DragOriginTop}));
  // Moves and releases of another card do nothing.
  engine::mPlay::CardMouseMove(*ctx, b, 0, 0);
  EXPECT_FALSE(Release(b));
  EXPECT_TRUE(ctx->Drag.Dragging);
  EXPECT_FALSE(Release(a));
  ExpectConsistent();
}

TEST_F(PlayTest, InputOutsideAGameOrWithoutAPickDoesNothing) {
  Begin();
  const int a = Put(kHome, 0, 5);
  running = false;
  EXPECT_EQ(Press(a), PressResult::Ignored);
  EXPECT_FALSE(engine::mPlay::StockClick(*ctx));
  running = true;
  ctx->Flow.DealInProgress = true;
  EXPECT_EQ(Press(a), PressResult::Ignored);
  ctx->Flow.DealInProgress = false;
  for (int bad : {-1, 60, 104, 5000}) EXPECT_EQ(Press(bad), PressResult::Ignored) << bad;
  EXPECT_FALSE(Release(a));
  engine::mPlay::CardMouseMove(*ctx, a, 3000, 3000);
  EXPECT_TRUE(sounds.isEmpty()) << sounds.join(",").toStdString();
  ExpectConsistent();
  // A drag far off the surface goes back.
  ASSERT_EQ(Press(a), PressResult::Picked);
  engine::mPlay::CardMouseMove(*ctx, a, 1e12, -1e12);
  EXPECT_FALSE(Release(a));
  ExpectConsistent();
  EXPECT_EQ(sounds, (QStringList{"CardDown", "CardUp"}));
}

TEST_F(PlayTest, ReservePullKeepsTheModelAPlainPile) {
  games().Home(7, 9, 0, 0, 0, -1, 200, 3000, 1200, 250);
  Begin(52, 6);
  std::vector<int> res;
  for (int i = 0; i < 5; ++i) res.push_back(Put(kRes, 0, i));
  const auto before = Table();
  ASSERT_EQ(Press(res[1]), PressResult::Picked);
  ExpectConsistent();
  EXPECT_EQ(arr().GetTopPicID(kRes, 0), res[1]) << "the pulled card is the pile's top while held";
  EXPECT_FALSE(Release(res[1]));
  EXPECT_EQ(Table(), before) << "a refused drop puts the pile back exactly" << Dump();
  ExpectConsistent();

  ASSERT_EQ(Press(res[2]), PressResult::Picked);
  DragOnto(res[2], kHome, 0);
  EXPECT_TRUE(Release(res[2]));
  EXPECT_EQ(Top(kRes, 0), 3);
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(card(res[static_cast<std::size_t>(i)]).Cell, kRes);
  ExpectConsistent();
  const auto after = Table();
  ASSERT_TRUE(trans().Undo());
  ExpectConsistent();
  EXPECT_EQ(Top(kRes, 0), 4) << "undo gives reserve pile 0 its card again" << Dump();
  ASSERT_TRUE(trans().Redo());
  EXPECT_EQ(Table(), after);
  ExpectConsistent();
}
