// Slot geometry: a slot (Cell, Pile, Pos) to twips, worked out from the definition on each call.
#include <gtest/gtest.h>

#include <map>

#include "engine/cgames.h"

namespace {

using engine::cGames;

// Face-down counts per tableau pile, as the table model would report them.
class StubCounts : public engine::FaceDownCounts {
 public:
  std::map<int, int> closed;
  int ClosedCards(int pile) const override {
    auto it = closed.find(pile);
    return it == closed.end() ? 0 : it->second;
  }
};

class GeometryTest : public ::testing::Test {
 protected:
  // BaseX 11900 puts the layout origin at X 1790; BaseY 200.
  void SetUp() override {
    g.Ext(11900, 200, 52);
    g.SetFaceDownCounts(&counts);
  }
  int X(int cell, int pile, int pos) const { return g.GetCordX(cell, pile, pos) - 1790; }
  int Y(int cell, int pile, int pos) const { return g.GetCordY(cell, pile, pos) - 200; }

  cGames g;
  StubCounts counts;
};

TEST_F(GeometryTest, XCentresTheLayoutAndRoundsHalvesToEven) {
  struct Case {
    std::int16_t baseX, startX;
    int x;
  };
  const Case cases[] = {{9220, 0, 3130},  {8055, 0, 3712},  {8055, 1, 3714}, {8055, -1, 3712},
                        {11900, 0, 1790}, {11551, 0, 1964}, {11551, 1, 1966}};
  for (const Case& c : cases) {
    g.Ext(c.baseX, 200, 52);
    g.Home(8, 4, 52, 0, 0, 1, c.startX, 1640, 1165, 250, 20, 0, 0);
    EXPECT_EQ(g.GetCordX(0, 0, 0), c.x) << "BaseX " << c.baseX << ", dx " << c.startX;
  }
}

TEST_F(GeometryTest, StockAndWasteGrowUpAndLeftBySquareRootSteps) {
  struct Case {
    int k, s;
  };
  const Case cases[] = {{0, 0},  {2, 0},  {3, 1},  {12, 1}, {13, 2}, {30, 2},
                        {31, 3}, {56, 3}, {57, 4}, {90, 4}, {91, 5}};
  g.Stock(1, 0, -150, 500, 30, 0, 0);
  g.Waste(1, 1000, 0, 0, 0, 40);
  for (const Case& c : cases) {
    EXPECT_EQ(X(1, 0, c.k), -150 - c.s * 30) << "stock k " << c.k;
    EXPECT_EQ(Y(1, 0, c.k), 500 - c.s * 30) << "stock k " << c.k;
    // Any pile number, and no PileOrder, changes a waste slot.
    EXPECT_EQ(X(2, 3, c.k), 1000 - c.s * 40) << "waste k " << c.k;
    EXPECT_EQ(Y(2, 3, c.k), -c.s * 40) << "waste k " << c.k;
  }
}

TEST_F(GeometryTest, ColumnsWrapDownwardAfterDivPiles) {
  g.Home(13, 7, 52, 0, 3, 0, 100, 0, 1165, 200, 7, 4000, 0);
  EXPECT_EQ(X(0, 0, 0), 100);
  EXPECT_EQ(X(0, 6, 0), 100 + 6 * 1165);
  EXPECT_EQ(X(0, 7, 2), 100);
  EXPECT_EQ(Y(0, 7, 2), 4000 + 400);
  EXPECT_EQ(Y(0, 12, 0), 4000);
}

TEST_F(GeometryTest, FaceDownCardsLieSixtyTwipsApartInTableauColumns) {
  g.Home(7, 4, 28, 0, 1, 1, 0, 1640, 1165, 250, 20, 0, 0);
  counts.closed[2] = 3;
  // Cards are placed on top of the face-down ones, so k starts at c.
  EXPECT_EQ(Y(0, 2, 3), 1640 + 180);
  EXPECT_EQ(Y(0, 2, 4), 1640 + 430);
  EXPECT_EQ(Y(0, 1, 4), 1640 + 1000) << "a pile without face-down cards";
  EXPECT_EQ(X(0, 2, 4), 2 * 1165);
}

TEST_F(GeometryTest, FaceDownCardsInRowsFannedRightStepSixtyAcross) {
  g.Home(18, 1, 52, 0, 1, 0, 0, 1540, 2360, 180, 5, 1490, 2);
  counts.closed[6] = 2;
  // Pile 6 is the second of row 2.
  EXPECT_EQ(X(0, 6, 2), 2360 + 120);
  EXPECT_EQ(X(0, 6, 3), 2360 + 120 + 180);
  EXPECT_EQ(Y(0, 6, 3), 1540 + 1490);
  EXPECT_EQ(X(0, 1, 3), 2360 + 3 * 180);
}

TEST_F(GeometryTest, FaceDownCountsOnlyShapeTableauColumnsAndRows) {
  for (int pile = 0; pile < 8; ++pile) counts.closed[pile] = 3;
  g.Res(4, 4, 0, 0, 1115, 250, 20, 0, 0, 0);
  g.Goal(4, 2, 0, 0, 0, 0, 0, 1115, 250, 20, 0, 0, false);
  EXPECT_EQ(Y(4, 1, 4), 1000);
  EXPECT_EQ(Y(3, 1, 4), 1000);
  // Columns whose wrap shifts sideways, and transposed rows.
  g.Home(8, 4, 52, 0, 0, 1, 0, 0, 1165, 250, 4, 500, 1);
  EXPECT_EQ(X(0, 5, 4), 1165 + 500);
  EXPECT_EQ(Y(0, 5, 4), 1000);
  g.Home(8, 4, 52, 0, 0, 1, 0, 0, 1165, 250, 4, 3000, 3);
  EXPECT_EQ(X(0, 5, 4), 1000 + 3000);
  EXPECT_EQ(Y(0, 5, 4), 1165);
}

TEST_F(GeometryTest, WithoutATableModelNoCardIsFaceDown) {
  g.SetFaceDownCounts(nullptr);
  g.Home(7, 4, 28, 0, 1, 1, 0, 1640, 1165, 250, 20, 0, 0);
  EXPECT_EQ(Y(0, 2, 4), 1640 + 1000);
}

TEST_F(GeometryTest, CrossOfFivePilesIgnoresPosition) {
  struct Case {
    int pile, x, y;
  };
  // Relative to StartX 300, StartY 1000; a sixth pile lies at the layout origin itself.
  const Case cases[] = {{0, 300 + 1565, 1000},        {1, 300, 1000 + 1940},
                        {2, 300 + 1565, 1000 + 1940}, {3, 300 + 3130, 1000 + 1940},
                        {4, 300 + 1565, 1000 + 3880}, {5, 0, 0}};
  g.Home(5, 7, 5, 0, 0, 0, 300, 1000, 0, 250, 20, 0, 4);
  counts.closed[1] = 2;
  for (const Case& c : cases)
    for (int pos : {0, 1, 12}) {
      EXPECT_EQ(X(0, c.pile, pos), c.x) << "pile " << c.pile << " pos " << pos;
      EXPECT_EQ(Y(0, c.pile, pos), c.y) << "pile " << c.pile << " pos " << pos;
    }
}

TEST_F(GeometryTest, GameTypeFourDropsFoundationCardsAboveTheFirst) {
  g.Goal(4, 2, 0, 17, 0, 5000, 100, 1115, 0, 20, 0, 0, false);
  g.mGameType = 4;
  EXPECT_EQ(Y(3, 1, 0), 100);
  EXPECT_EQ(Y(3, 1, 1), 350);
  EXPECT_EQ(Y(3, 1, 12), 350);
  EXPECT_EQ(X(3, 1, 12), 5000 + 1115);
  EXPECT_EQ(Y(0, 0, 1), 0) << "the tableau is not affected";
  g.mGameType = 0;
  EXPECT_EQ(Y(3, 1, 1), 100);
}

TEST_F(GeometryTest, PilesBeyondTheFoundationCountShareItsPlace) {
  // One foundation pile drawn, complete runs sent to piles up to 7.
  g.Goal(1, 1, 0, 0, 0, 8000, -1590, 0, 0, 20, 0, 0, false);
  for (int pile = 0; pile < 8; ++pile) {
    EXPECT_EQ(X(3, pile, 0), 8000);
    EXPECT_EQ(Y(3, pile, 0), -1590);
  }
}

TEST_F(GeometryTest, UnknownPileOrderLiesAtTheOrigin) {
  g.Home(8, 4, 52, 0, 0, 1, 300, 400, 1165, 250, 20, 0, 9);
  EXPECT_EQ(X(0, 3, 3), 0);
  EXPECT_EQ(Y(0, 3, 3), 0);
}

}  // namespace
