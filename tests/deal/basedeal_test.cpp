// The deal before the tableau: values and faces, foundation bases and markers, the stock, the
// waste, the reserve, place-holders, and clearing the table.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/mgen.h"
#include "tests/deal/dealfixture.h"

namespace {

using dealtest::Definition;
using dealtest::Table;
using engine::GameDefinition;
using engine::kGoal;
using engine::kHome;
using engine::kStock;

// No tableau: HomeType 19 deals nothing, so what the base deal did stays visible.
GameDefinition Bare(int total = 52) { return Definition(19, 4, 0, total); }

// Sets the foundation cell's GoalType, base-card count and pile count on a copy of d.
GameDefinition WithGoal(GameDefinition d, int goalType, int cards, int piles = 4) {
  d.GoalType = goalType;
  d.Cells[kGoal].Cards = static_cast<std::int16_t>(cards);
  d.Cells[kGoal].Piles = static_cast<std::int16_t>(piles);
  return d;
}

std::vector<int> Markers(const Table& t, int cell, int count) {
  std::vector<int> m;
  // Hidden place-holders give -1, so one vector shows both which holders show and which marker
  // each carries.
  for (int i = 0; i < count; ++i) m.push_back(t.holder(cell, i).Visible ? t.holder(cell, i).Marker : -1);
  return m;
}

// For a shuffle value v, Num is v % 13 and Suitpile is v / 13. SuitType 1 gives (v % 52) / 26, two
// suits; 2 gives (v % 52) / 13, four suits; 0 and 7 give suit 0. For v = 70: Num 5, Suitpile 5,
// suit 0 under type 1 and 1 under type 2.
TEST(AssignCards, SuitTypesGiveSuitsAndValuesFromTheShuffle) {
  for (int suitType : {0, 1, 2, 7}) {
    SCOPED_TRACE(suitType);
    GameDefinition d = Bare(104);
    d.SuitType = suitType;
    Table t;
    t.Deal(d);
    std::set<int> suits;
    for (int id = 0; id < 104; ++id) {
      const int v = t.arr().GetRandom(id);
      const auto& c = t.card(id);
      EXPECT_EQ(c.Num, v % 13);
      EXPECT_EQ(c.Suitpile, v / 13);
      const int suit = suitType == 1 ? (v % 52) / 26 : suitType == 2 ? (v % 52) / 13 : 0;
      EXPECT_EQ(c.Suit, suit);
      EXPECT_FALSE(c.Selected);
      suits.insert(c.Suit);
    }
    EXPECT_EQ(suits.size(), suitType == 1 ? 2u : suitType == 2 ? 4u : 1u);
  }
}

// After a 104-card deal, the table is cleared and control 80 selected; a 52-card deal must then
// leave controls 52 to 103 hidden and off the table, with 80's selection and stacking unchanged.
TEST(AssignCards, LeavesTheControlsBeyondTheGameUntouched) {
  Table t;
  t.Deal(Bare(104));
  engine::mCards::ClearTable(*t.ctx);
  t.ctx->Cards.SetSelected(80, true);
  const engine::CardState before = t.card(80);
  t.Deal(Bare(52));
  for (int id = 52; id < 104; ++id) {
    EXPECT_FALSE(t.card(id).Visible);
    EXPECT_FALSE(t.card(id).OnTable());
  }
  EXPECT_TRUE(t.card(80).Selected);
  EXPECT_EQ(t.card(80).Stacking, before.Stacking);
}

TEST(DealGoal, GoalTypesPlaceTheirBaseCardsAndMarkers) {
  struct Case {
    const char* name;
    int goalType, cards, piles, total;
    std::vector<int> heights;
    std::vector<int> markers;
    int goalBase;
  };
  // Columns: pile heights, then markers, then the expected GoalBase. Type 0 with 2 cards fills two
  // of four piles; 13 marks piles without dealing; 14 puts Aces on piles 0 and 1 and Kings on 2
  // and 3; 15 puts rank p on pile p; type 18 hides every marker.
  const std::vector<Case> cases = {
      {"0, two Aces of four", 0, 2, 4, 52, {1, 1, 0, 0}, {0, 0, 0, 0}, 0},
      {"1, Twos", 1, 4, 4, 52, {1, 1, 1, 1}, {1, 1, 1, 1}, 1},
      {"12, Kings", 12, 4, 4, 52, {1, 1, 1, 1}, {12, 12, 12, 12}, 12},
      {"13, suit marks, no base", 13, 4, 4, 52, {0, 0, 0, 0}, {13, 13, 13, 13}, 0},
      {"14, Aces then Kings", 14, 4, 4, 52, {1, 1, 1, 1}, {0, 0, 12, 12}, 0},
      {"14, no base card", 14, 0, 4, 52, {0, 0, 0, 0}, {12, 12, 12, 12}, 0},
      {"15, rank equals block", 15, 8, 8, 104, {1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5, 6, 7}, 0},
      {"18, no such type", 18, 4, 4, 52, {0, 0, 0, 0}, {-1, -1, -1, -1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t;
    t.Deal(WithGoal(Bare(c.total), c.goalType, c.cards, c.piles));
    EXPECT_EQ(t.Heights(kGoal), c.heights) << t.Dump();
    EXPECT_EQ(Markers(t, kGoal, c.piles), c.markers);
    EXPECT_EQ(t.ctx->oGames.GoalBase(), c.goalBase);
    for (int p = 0; p < c.piles; ++p) {
      // Only piles that got a base card are checked; their base must lie face up.
      if (t.Height(kGoal, p) == 0) continue;
      const auto& base = t.card(t.arr().GetPicID(kGoal, p, 0));
      EXPECT_FALSE(base.FaceDown());
      if (c.goalType == 15) {
        EXPECT_EQ(base.Num, p);
        EXPECT_EQ(base.Suitpile, p);
      } else if (c.goalType == 14) {
        EXPECT_EQ(base.Num, p < 2 ? 0 : 12);
        EXPECT_EQ(base.Suitpile, p);
      } else {
        EXPECT_EQ(base.Num, c.goalBase);
        EXPECT_EQ(base.Suitpile, p);
      }
    }
    // Every one of the total cards must sit in a slot that agrees with the model.
    EXPECT_EQ(t.ExpectConsistent(), c.total);
  }
}

// GoalType 0 with two base cards takes two Aces; Bare deals no tableau, so the two other Aces can
// only be on the stock.
TEST(DealGoal, TheAcesOfTheOtherBlocksGoToTheStock) {
  Table t;
  t.Deal(WithGoal(Bare(), 0, 2));
  int acesOnStock = 0;
  for (int pos = 0; pos <= t.arr().GetTop(kStock, 0); ++pos)
    acesOnStock += t.card(t.arr().GetPicID(kStock, 0, pos)).Num == 0 ? 1 : 0;
  EXPECT_EQ(acesOnStock, 2);
}

// Card 0 sets the base rank. Later cards of that rank, in id order, fill piles up to F, and piles
// from F on stay empty (-1). Each of the four markers shows the base.
TEST(DealGoal, GoalType16TakesTheRankOfCardZero) {
  for (int F : {1, 3}) {
    SCOPED_TRACE(F);
    Table t;
    t.Deal(WithGoal(Bare(), 16, F));
    const int base = t.card(0).Num;
    EXPECT_EQ(t.ctx->oGames.GoalBase(), base);
    EXPECT_EQ(t.arr().GetPicID(kGoal, 0, 0), 0);
    // The next cards of that rank in control order fill piles 1, 2, ...
    std::vector<int> expected{0};
    for (int id = 1; id < 52 && static_cast<int>(expected.size()) < F; ++id)
      if (t.card(id).Num == base) expected.push_back(id);
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(t.arr().GetPicID(kGoal, p, 0), p < F ? expected[static_cast<std::size_t>(p)] : -1);
    EXPECT_EQ(Markers(t, kGoal, 4), std::vector<int>(4, base));
  }
}

// Two tables dealt from the same number agree on the base. Across 120 numbers the bases span 0 to
// 11, all twelve, and never 12.
TEST(DealGoal, GoalType16WithoutBaseCardsDrawsAceToQueenFromTheGameNumber) {
  std::set<int> bases;
  for (int n = 1; n <= 120; ++n) {
    Table a, b;
    a.Deal(WithGoal(Bare(), 16, 0), n);
    b.Deal(WithGoal(Bare(), 16, 0), n);
    const int base = a.ctx->oGames.GoalBase();
    EXPECT_EQ(base, b.ctx->oGames.GoalBase());
    EXPECT_EQ(a.Heights(kGoal), std::vector<int>(4, 0));
    EXPECT_EQ(Markers(a, kGoal, 4), std::vector<int>(4, base));
    bases.insert(base);
  }
  EXPECT_EQ(*bases.begin(), 0);
  EXPECT_EQ(*bases.rbegin(), 11);  // never the King
  EXPECT_EQ(bases.size(), 12u);
}

TEST(ShowMarks, GameType3MarksEmptyPilesBelowTheBase) {
  // Find deals whose card 0 is an Ace and a Seven.
  for (int wanted : {0, 6}) {
    SCOPED_TRACE(wanted);
    // The loop searches numbers until card 0 has the wanted rank, then checks once and stops.
    for (int n = 1; n < 1000; ++n) {
      GameDefinition d = WithGoal(Bare(), 16, 1);
      d.GameType = 3;
      d.EmptyNum = -10;
      Table t;
      t.Deal(d, n);
      if (t.card(0).Num != wanted) continue;
      // An Ace base gives marker 12 and a Seven base gives 5, the rank below, with the Ace
      // wrapping to the King. The same value replaces EmptyNum's -10.
      EXPECT_EQ(Markers(t, kHome, 4), std::vector<int>(4, wanted == 0 ? 12 : 5));
      EXPECT_EQ(t.ctx->oGames.EmptyNum(), wanted == 0 ? 12 : 5);
      break;
    }
  }
}

TEST(ShowMarks, EmptyNumOutsideTheRanksShowsTheBlankMarker) {
  for (int emptyNum : {-1, -10, 14, 0, 13}) {
    SCOPED_TRACE(emptyNum);
    GameDefinition d = Bare();
    d.EmptyNum = static_cast<std::int16_t>(emptyNum);
    Table t;
    t.Deal(d);
    // Only 0 to 13 are kept as markers; -1, -10 and 14 all show 14. The fifth holder stays hidden
    // because Bare has four tableau piles.
    const int expected = emptyNum >= 0 && emptyNum <= 13 ? emptyNum : 14;
    EXPECT_EQ(Markers(t, kHome, 5), (std::vector<int>{expected, expected, expected, expected, -1}));
    // Holder 2 sits where pile 2's first card would lie.
    EXPECT_EQ(t.holder(kHome, 2).Left, t.ctx->oGames.GetCordX(kHome, 2, 0));
    EXPECT_EQ(t.holder(kHome, 2).Top, t.ctx->oGames.GetCordY(kHome, 2, 0));
  }
}

TEST(FillStock, StockMarkerStockTypesAndTheTopCard) {
  for (int stockNum : {0, 1, 2}) {
    GameDefinition d = WithGoal(Bare(), 0, 4);
    d.StockNum = static_cast<std::int16_t>(stockNum);
    Table t;
    t.Deal(d);
    // StockNum 0 hides the stock marker; 1 and 2 show 15 and 16.
    EXPECT_EQ(Markers(t, kStock, 1), std::vector<int>{stockNum == 0 ? -1 : 14 + stockNum});
    // The highest control not on a foundation lies on top, face down.
    int highest = -1;
    for (int id = 0; id < 52; ++id)
      if (t.card(id).Cell != kGoal) highest = id;
    EXPECT_EQ(t.arr().GetTopPicID(kStock, 0), highest);
    // Four Aces went home, so 48 cards lie on the stock, all face down.
    EXPECT_EQ(t.Faces(kStock, 0), std::string(48, 'd'));
  }
  {
    GameDefinition d = Bare();
    d.StockType = 1;
    Table t;
    t.Deal(d);
    // StockType 1 lays all 52 stock cards face up; GoalType 13 dealt no base card.
    EXPECT_EQ(t.Faces(kStock, 0), std::string(52, 'u'));
  }
  {
    SCOPED_TRACE("StockType 2 keeps suits 2 and 3 off the table");
    GameDefinition d = Bare();
    d.StockType = 2;
    Table t;
    t.Deal(d);
    EXPECT_EQ(t.Height(kStock, 0), 26);
    // Exactly the cards of suits 0 and 1 are on the table, so ExpectConsistent counts 26.
    for (int id = 0; id < 52; ++id) EXPECT_EQ(t.card(id).OnTable(), t.card(id).Suit < 2);
    EXPECT_EQ(t.ExpectConsistent(), 26);
  }
  {
    SCOPED_TRACE("no stock pile: no card leaves the deck");
    GameDefinition d = Bare();
    d.Cells[kStock].Piles = 0;
    d.StockNum = 1;
    Table t;
    t.Deal(d);
    EXPECT_EQ(t.ExpectConsistent(), 0);
    // With no stock pile, no card is placed, yet stock holder 0 still shows.
    EXPECT_TRUE(t.holder(kStock, 0).Visible);
  }
}

TEST(DealWasteAndRes, WasteCardsPerPileAndReserveRows) {
  GameDefinition d = Bare();
  d.Cells[engine::kWaste].Piles = 2;
  d.Cells[engine::kWaste].Cards = 2;
  d.Cells[engine::kWaste].StartX = 1500;
  d.Cells[engine::kWaste].PileWidth = 1200;
  d.Cells[engine::kRes].Piles = 3;
  d.Cells[engine::kRes].Cards = 7;
  Table t;
  t.Deal(d);
  // Two waste cards over two piles give one each. Seven reserve cards in three piles give (7 - p +
  // 2) / 3 per pile: 3, 2, 2. The stock keeps 52 - 9 = 43.
  EXPECT_EQ(t.Heights(engine::kWaste), (std::vector<int>{1, 1}));
  EXPECT_EQ(t.Faces(engine::kWaste, 0), "u");
  EXPECT_TRUE(t.holder(engine::kWaste, 0).Visible);  // only waste pile 0 has a place-holder
  EXPECT_EQ(t.Heights(engine::kRes), (std::vector<int>{3, 2, 2}));
  EXPECT_EQ(t.Faces(engine::kRes, 0), "uuu");
  // Three reserve piles show marker 14; the fourth holder is hidden.
  EXPECT_EQ(Markers(t, engine::kRes, 4), (std::vector<int>{14, 14, 14, -1}));
  EXPECT_EQ(t.Height(kStock, 0), 52 - 2 - 7);
  // The reserve is dealt in rows from the stock top: the first card dealt is the highest id.
  EXPECT_EQ(t.arr().GetPicID(engine::kWaste, 0, 0), 51);
  EXPECT_EQ(t.arr().GetPicID(engine::kWaste, 1, 0), 50);
  EXPECT_EQ(t.arr().GetPicID(engine::kRes, 0, 0), 49);
  EXPECT_EQ(t.arr().GetPicID(engine::kRes, 1, 0), 48);
  // The third row card, 47, goes to pile 2, so pile 0's second card is 46.
  EXPECT_EQ(t.arr().GetPicID(engine::kRes, 0, 1), 46);
  EXPECT_EQ(t.ExpectConsistent(), 52);
}

TEST(DealWasteAndRes, ReserveCardsWithoutAReservePileStayOnTheStock) {
  GameDefinition d = Bare();
  // Reserve cards are set with no reserve pile, so none leave the stock.
  d.Cells[engine::kRes].Cards = 5;
  Table t;
  t.Deal(d);
  EXPECT_EQ(t.Height(kStock, 0), 52);
}

TEST(DealGame, EveryMoveIsADealMoveAndStartPlaysBeforeTheTableau) {
  // Seven tableau piles of 28 cards, plus one reserve pile of two.
  GameDefinition d = Definition(0, 7, 28);
  d.Cells[engine::kRes].Piles = 1;
  d.Cells[engine::kRes].Cards = 2;
  Table t;
  std::vector<QString> sounds;
  int tableauAtSound = -1;
  t.ctx->Hooks.PlaySound = [&](const QString& s) {
    sounds.push_back(s);
    int n = 0;
    // Counts the tableau cards at the moment the sound plays; 0 shows the sound came before any
    // tableau card.
    for (int p = 0; p < 7; ++p) n += t.Height(kHome, p);
    tableauAtSound = n;
  };
  int passes = 0;
  t.ctx->Hooks.AfterMove = [&] { ++passes; };
  t.Deal(d);
  EXPECT_EQ(sounds, std::vector<QString>{"Start"});
  EXPECT_EQ(tableauAtSound, 0);
  EXPECT_EQ(t.Height(engine::kRes, 0), 2);
  // No after-move pass and transaction id 0: dealing records no player move.
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(t.ctx->oTrans->GetTransID(), 0);
  // Pending events ran once per dealt card: 52 to the stock, 2 to the reserve, 28 to the tableau.
  EXPECT_EQ(t.view->events, 52 + 2 + 28);
}

TEST(ClearTable, HidesEverythingAndTakesEveryCardOffTheTable) {
  GameDefinition d = WithGoal(Definition(0, 7, 28), 0, 4);
  d.StockNum = 2;
  d.Cells[engine::kWaste].Piles = 1;
  d.Cells[engine::kRes].Piles = 2;
  Table t;
  t.Deal(d);
  // The face pixmap and FaceMode are captured before clearing to show ClearTable keeps them.
  const QPixmap face = t.card(5).Face;
  const std::int32_t faceMode = t.card(5).FaceMode;
  engine::mCards::ClearTable(*t.ctx);
  for (int id = 0; id < engine::kMaxCards; ++id) {
    const auto& c = t.card(id);
    EXPECT_FALSE(c.Visible);
    EXPECT_FALSE(c.OnTable());
    // The three fields must sum to zero after clearing.
    EXPECT_EQ(c.Num + c.Suit + c.Suitpile, 0);
  }
  EXPECT_EQ(t.card(5).Face.cacheKey(), face.cacheKey());
  EXPECT_EQ(t.card(5).FaceMode, faceMode);
  // HolderStore::kCount gives each cell's holder count, so every holder of every cell is checked.
  for (int cell = 0; cell < 5; ++cell)
    for (int i = 0; i < engine::HolderStore::kCount[static_cast<std::size_t>(cell)]; ++i)
      EXPECT_FALSE(t.holder(cell, i).Visible) << cell << " " << i;
}

}  // namespace

namespace {

// A definition the deal cannot carry out is reported, not dealt silently: the build tools name
// the game and this reason; a sound deal reports nothing, and the next deal starts clean.
TEST(DealTable, ReportsTheConditionABrokenDefinitionBreaks) {
  struct Case {
    const char* what;
    GameDefinition def;
    const char* fault;
  };
  // Each broken definition breaks one condition: reserve cards with no pile, more open cards than
  // the four dealt per pile, or waste cards with no stock to draw from.
  GameDefinition noReservePile = Bare();
  noReservePile.Cells[engine::kRes].Cards = 3;
  GameDefinition tooManyOpen = Definition(0, 4, 8);
  tooManyOpen.CardsOpen = 9;
  GameDefinition wasteOfNothing = Bare();
  wasteOfNothing.Cells[engine::kStock].Piles = 0;
  wasteOfNothing.Cells[engine::kWaste].Cards = 1;
  const Case cases[] = {
      {"sound", Definition(0, 4, 8), ""},
      {"reserve cards, no reserve pile", noReservePile, "reserve cards without a reserve pile"},
      {"more open cards than dealt", tooManyOpen, "CardsOpen outside 0 to C"},
      {"waste from no stock", wasteOfNothing, "waste cards from an empty stock"},
  };
  // One table serves all cases, so a reported fault must not carry into the next deal; the sound
  // case must report the empty text.
  Table t;
  t.ctx->Flow.DealFaultsReported = true;
  for (const Case& c : cases) {
    t.ctx->oGames.SetDefinition(c.def);
    EXPECT_EQ(engine::mGen::DealTable(*t.ctx, core::GameNumber(7)).toStdString(), c.fault)
        << c.what;
  }
}

}  // namespace
