// cGames as a store of rule values: the setters' parameter orders, the derived and looked-up
// readers, and what NewGameStart resets.
#include <gtest/gtest.h>

#include "engine/cgames.h"

namespace {

using engine::CellLayout;
using engine::cGames;
using engine::GameDefinition;

// A default-built cGames equals the default GameDefinition, with GoalBase and the tag also empty.
TEST(GameDefinitionTest, StartsAllZeroFalseAndEmpty) {
  const cGames g;
  EXPECT_EQ(g.Definition(), GameDefinition{});
  EXPECT_EQ(g.mGameType, 0);
  EXPECT_EQ(g.mAutoFill, 0);
  EXPECT_EQ(g.GoalBase(), 0);
  EXPECT_TRUE(g.Tag().isEmpty());
}

// Each setter gets a distinct value per parameter, so a swapped pair shows.
TEST(GameDefinitionTest, HomeStoresItsSeventeenParametersInOrder) {
  cGames g;
  // Argument order is Piles, Order, Cards, AK, EmptyFillType, MultiMove, StartX, StartY,
  // PileWidth, PosWidth, Div, DivWidth, PileOrder, HomeType, MultiOrder, SuitType, CardsOpen;
  // Order comes before Cards here but after it in CellLayout.
  g.Home(1, 2, 3, -1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
  const GameDefinition d = g.Definition();
  // Home writes the tableau layout into Cells[0]; Goal, Stock, Waste and Res fill Cells[3], [1],
  // [2] and [4].
  EXPECT_EQ(d.Cells[0], (CellLayout{.Piles = 1,
                                    .Cards = 3,
                                    .Order = 2,
                                    .AK = -1,
                                    .StartX = 6,
                                    .StartY = 7,
                                    .PileWidth = 8,
                                    .PosWidth = 9,
                                    .Div = 10,
                                    .DivWidth = 11,
                                    .PileOrder = 12}));
  EXPECT_EQ(d.EmptyFillType, 4);
  EXPECT_EQ(d.MultiMove, 5);
  EXPECT_EQ(d.HomeType, 13);
  EXPECT_EQ(d.MultiOrder, 14);
  EXPECT_EQ(d.SuitType, 15);
  EXPECT_EQ(d.CardsOpen, 16);
  EXPECT_EQ(g.AK(0), -1);  // stored as a number, sign kept
  // MultiMove was given 5, and its reader reports only whether it is non-zero.
  EXPECT_TRUE(g.MultiMove());
  EXPECT_EQ(g.HomePileOrder(), 12);
}

TEST(GameDefinitionTest, GoalHasGoalTypeBeforeAK) {
  cGames g;
  // Argument order is Piles, Order, Cards, GoalType, AK, StartX, StartY, PileWidth, PosWidth, Div,
  // DivWidth, PileOrder, GoalUpDown.
  g.Goal(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, true);
  const GameDefinition d = g.Definition();
  EXPECT_EQ(d.Cells[3], (CellLayout{.Piles = 1,
                                    .Cards = 3,
                                    .Order = 2,
                                    .AK = 5,
                                    .StartX = 6,
                                    .StartY = 7,
                                    .PileWidth = 8,
                                    .PosWidth = 9,
                                    .Div = 10,
                                    .DivWidth = 11,
                                    .PileOrder = 12}));
  EXPECT_EQ(d.GoalType, 4);
  EXPECT_TRUE(d.GoalUpDown);
}

TEST(GameDefinitionTest, StockHasStockNumBeforeStockType) {
  cGames g;
  // Argument order is Piles, StockMove, StartX, StartY, PosWidth, StockNum, StockType; the stock
  // layout keeps no Cards, Order or PileWidth.
  g.Stock(1, 2, 3, 4, 5, 6, 7);
  const GameDefinition d = g.Definition();
  EXPECT_EQ(d.Cells[1], (CellLayout{.Piles = 1, .StartX = 3, .StartY = 4, .PosWidth = 5}));
  EXPECT_EQ(d.StockMove, 2);
  EXPECT_EQ(d.StockNum, 6);
  EXPECT_EQ(d.StockType, 7);
}

TEST(GameDefinitionTest, WasteHasCardsFifth) {
  cGames g;
  // Argument order is Piles, StartX, StartY, PileWidth, Cards, PosWidth.
  g.Waste(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(g.Definition().Cells[2],
            (CellLayout{
                .Piles = 1, .Cards = 5, .StartX = 2, .StartY = 3, .PileWidth = 4, .PosWidth = 6}));
}

TEST(GameDefinitionTest, ResStoresLayoutThenResNum) {
  cGames g;
  // Argument order is Piles, Cards, StartX, StartY, PileWidth, PosWidth, Div, DivWidth, PileOrder,
  // ResNum.
  g.Res(1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
  const GameDefinition d = g.Definition();
  EXPECT_EQ(d.Cells[4], (CellLayout{.Piles = 1,
                                    .Cards = 2,
                                    .StartX = 3,
                                    .StartY = 4,
                                    .PileWidth = 5,
                                    .PosWidth = 6,
                                    .Div = 7,
                                    .DivWidth = 8,
                                    .PileOrder = 9}));
  EXPECT_EQ(d.ResNum, 10);
}

TEST(GameDefinitionTest, ExtStoresTheGameWideValuesInOrder) {
  cGames g;
  // Argument order is BaseX, BaseY, TotalCards, Redeals, Tag, DisAutoPlay, GoalDiv, GameType,
  // AutoFill, RedealType, MoveKings.
  g.Ext(1, 2, 3, -1, "3", true, 4, 5, 6, 7, true);
  EXPECT_EQ(g.BaseX(), 1);
  EXPECT_EQ(g.BaseY(), 2);
  EXPECT_EQ(g.TotalCards(), 3);
  EXPECT_EQ(g.Redeals(), -1);
  EXPECT_EQ(g.Tag(), "3");
  EXPECT_TRUE(g.DisAutoPlay());
  EXPECT_EQ(g.GoalDiv(), 4);
  EXPECT_EQ(g.mGameType, 5);
  EXPECT_EQ(g.GameType(), 5);
  EXPECT_EQ(g.mAutoFill, 6);
  EXPECT_EQ(g.AutoFill(), 6);
  EXPECT_EQ(g.RedealType(), 7);
  EXPECT_TRUE(g.MoveKings());
  // The public fields are what the readers report.
  g.mGameType = 2;
  EXPECT_EQ(g.GameType(), 2);
  EXPECT_EQ(g.Definition().GameType, 2);
}

TEST(GameDefinitionTest, HomeDerivesEmptyNumFromEmptyFillType) {
  struct Case {
    std::int32_t fill;
    std::int16_t emptyNum;
  };
  // An unknown fill type leaves the previous value.
  const Case cases[] = {{0, -1}, {1, 12}, {2, -1}, {3, -10}, {4, 0}, {7, 0}, {1, 12}, {-1, 12}};
  cGames g;
  // The cases run in sequence on one cGames, so each carries over: fill 7 follows 4 and keeps its
  // 0, and -1 follows 1 and keeps 12.
  for (const Case& c : cases) {
    // The ten-argument form leaves the trailing Home parameters at their defaults.
    g.Home(8, 4, 52, 0, c.fill, 1, 0, 0, 0, 0);
    EXPECT_EQ(g.EmptyNum(), c.emptyNum) << "EmptyFillType " << c.fill;
    EXPECT_EQ(g.EmptyFillType(), c.fill);
  }
}

TEST(GameDefinitionTest, GoalUpDownMakesTheSecondHalfOfTheFoundationsBuildDownInSuit) {
  struct Case {
    std::int16_t piles;
    int pile;
    std::int32_t order;
  };
  // Real division: with 3 piles the half is 1.5, so pile 1 keeps the foundation's order.
  const Case cases[] = {{8, 3, 8}, {8, 4, 1}, {8, 7, 1}, {4, 1, 8}, {4, 2, 1},
                        {3, 1, 8}, {3, 2, 1}, {1, 0, 8}, {1, 1, 1}, {8, 0, 8}};
  cGames g;
  g.Home(10, 4, 52, 0, 0, 1, 0, 0, 0, 0);
  // A pile switches to order 1 when its index is at least half the pile count; for 8 piles, pile 3
  // keeps 8 and pile 4 gets 1. Index 1 of a single pile is past the count and is switched too.
  for (const Case& c : cases) {
    g.Goal(c.piles, 8, 0, 14, 0, 0, 0, 0, 0, 20, 0, 0, true);
    // Cell 3 is the foundation; the tableau was given order 4 by Home.
    EXPECT_EQ(g.Order(3, c.pile), c.order) << c.piles << " piles, pile " << c.pile;
    EXPECT_EQ(g.Order(0, 5), 4) << "the tableau never switches";
  }
  // Without GoalUpDown every foundation pile keeps order 8, and the pile-less reader agrees.
  g.Goal(8, 8, 0, 14, 0, 0, 0, 0, 0, 20, 0, 0, false);
  EXPECT_EQ(g.Order(3, 7), 8);
  EXPECT_EQ(g.Order(3), 8);
}

TEST(GameDefinitionTest, MultiOrderZeroFollowsTheTableauOrderOnEveryRead) {
  cGames g;
  // The fifteenth argument is MultiOrder; 0 makes the reader return the tableau Order at read
  // time, so the second Home's 7 shows through.
  g.Home(8, 4, 52, 0, 0, 1, 0, 0, 0, 0, 20, 0, 0, 0, 0);
  EXPECT_EQ(g.MultiOrder(), 4);
  g.Home(8, 7, 52, 0, 0, 1, 0, 0, 0, 0, 20, 0, 0, 0, 0);
  EXPECT_EQ(g.MultiOrder(), 7);
  g.Home(8, 7, 52, 0, 0, 1, 0, 0, 0, 0, 20, 0, 0, 0, 16);
  EXPECT_EQ(g.MultiOrder(), 16);
}

TEST(GameDefinitionTest, MultiMoveReadsAsTrueForAnyNonZeroValue) {
  cGames g;
  for (std::int16_t v : {1, -1, 2}) {
    // The raw value is stored as given, sign included.
    g.Home(8, 4, 52, 0, 0, v, 0, 0, 0, 0);
    EXPECT_TRUE(g.MultiMove()) << v;
    EXPECT_EQ(g.Definition().MultiMove, v);
  }
  g.Home(8, 4, 52, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_FALSE(g.MultiMove());
}

TEST(GameDefinitionTest, NewGameStartResetsOnlyReserveWasteAndPlayState) {
  cGames g;
  g.Home(8, 4, 52, 0, 1, 1, 0, 1640, 1165, 250, 20, 0, 0, 0, 0, 2, 0);
  g.Goal(4, 2, 0, 0, 0, 4960, 0, 1115, 0, 20, 0, 0, true);
  g.Stock(1, 4, -150, 0, 30, 2, 1);
  g.Waste(1, 1000, 0, 0, 0, 30);
  g.Res(4, 4, -150, 0, 1115, 0, 4, 1500, 3, 0);
  g.Ext(9220, 200, 52, -1, "3", true, 4, 2, 3, 1, true);
  g.SetEmptyNum(5);
  g.SetStockNum(1);
  g.SetCarreNapCount(2);
  g.SetHomeMaxCards(3);
  g.SetNoH2HMove(true);
  g.SetGoalBase(7);
  // Snapshot before the reset; only the fields overwritten below are expected to differ.
  GameDefinition expected = g.Definition();

  g.NewGameStart();

  // The reserve layout ends as a default layout with only Div 20, and the waste as a default
  // layout with only PosWidth 30.
  expected.Cells[4] = CellLayout{.Div = 20};
  expected.ResNum = 1;
  expected.Cells[2] = CellLayout{.PosWidth = 30};
  expected.CarreNapCount = 0;
  expected.HomeMaxCards = 0;
  expected.NoH2HMove = false;
  EXPECT_EQ(g.Definition(), expected);
  // GoalBase is not part of the definition, so it is checked on its own.
  EXPECT_EQ(g.GoalBase(), 0);
  EXPECT_EQ(g.EmptyNum(), 5) << "play-time EmptyNum stays until the next Home";
  EXPECT_EQ(g.StockNum(), 1);
}

TEST(GameDefinitionTest, CellCodesOutsideTheTableReadAsZero) {
  cGames g;
  g.Home(8, 4, 52, 1, 0, 1, 0, 0, 0, 0);
  // Valid cells are 0 to 4; every reader returns 0 for codes outside that range.
  for (int cell : {-1, 5, 100}) {
    EXPECT_EQ(g.Piles(cell), 0);
    EXPECT_EQ(g.Order(cell), 0);
    EXPECT_EQ(g.Cards(cell), 0);
    EXPECT_EQ(g.AK(cell), 0);
    EXPECT_EQ(g.GetCordY(cell, 0, 0), 0);
  }
}

TEST(GameDefinitionTest, SetDefinitionRoundTripsThePublicFields) {
  GameDefinition d;
  d.GameType = 6;
  d.AutoFill = 3;
  d.Cells[4].Piles = 1;
  d.Tag = "12";
  cGames g;
  // SetDefinition also sets the public mGameType and mAutoFill, which Definition() then reports
  // back.
  g.SetDefinition(d);
  EXPECT_EQ(g.mGameType, 6);
  EXPECT_EQ(g.mAutoFill, 3);
  EXPECT_EQ(g.Definition(), d);
}

}  // namespace
