// The preview's deal drawn from a definition: how many cards lie face up, face down and how
// many empty places show, for hand-made definitions of the main deal patterns.
#include "art/previews/sketch.h"

#include <gtest/gtest.h>

#include "engine/cgames.h"

namespace {

using previews::Placement;

// Counts of a sketched deal: face-up cards, face-down cards, and holders, which are placements
// with neither face, the empty places.
struct Tally {
  int up = 0, down = 0, holders = 0;
  bool operator==(const Tally&) const = default;
};

void PrintTo(const Tally& t, std::ostream* os) {
  *os << "{up " << t.up << ", down " << t.down << ", holders " << t.holders << "}";
}

// Each placement adds one to exactly one of the three counts, chosen by its Face.
Tally Count(const std::vector<Placement>& cards) {
  Tally t;
  for (const Placement& p : cards)
    (p.Face == Placement::FaceUp ? t.up : p.Face == Placement::FaceDown ? t.down : t.holders)++;
  return t;
}

// Seven tableau piles, four foundations and a stock; the pattern and its figures vary.
engine::cGames Definition(std::int32_t homeType, std::int16_t piles, std::int16_t cards,
                          std::int16_t open, std::int32_t stockMove, const QString& tag) {
  // Only the pattern (homeType), pile count, cards, open count, stock move and tag vary; every
  // other figure is the same for each definition.
  engine::cGames g;
  g.NewGameStart();
  g.Home(piles, 4, cards, 0, 1, -1, 0, 1800, 1200, 250, 20, 0, 0, homeType, 0, 2, open);
  g.Goal(4, 3, 0, 0, 0, 3600, 200, 1200);
  g.Stock(1, stockMove, 0, 200, 30);
  g.Ext(8400, 200, 52, 0, tag);
  return g;
}

TEST(SketchTest, DealPatternsLayTheirCards) {
  struct Case {
    const char* what;
    std::int32_t homeType;
    std::int16_t piles, cards, open;
    std::int32_t stockMove;
    const char* tag;
    Tally expect;  // stock cards count as face down
  };
  // Holders are piles plus 4 foundations plus 1 stock, e.g. 7 + 4 + 1 = 12 and 13 + 4 + 1 = 18; in
  // the first case the triangle holds 28 cards, 7 tops up and 21 down, and the other 24 of the 52
  // lie face down in the stock.
  const Case cases[] = {
      {"descending triangle, tops up", 1, 7, 0, 7, 0, "", {7, 21 + 24, 12}},
      {"descending triangle, all up", 1, 7, 0, 0, 0, "", {28, 24, 12}},
      {"ascending triangle", 7, 7, 0, 0, 0, "", {28, 24, 12}},
      {"row deal, last row up", 0, 13, 52, 13, 0, "", {13, 39, 18}},
      {"row deal, all up", 0, 8, 52, 0, 0, "", {52, 0, 13}},
      {"nine-pile diamond, small", 3, 9, 0, 0, 1, "", {34, 18, 14}},
      {"nine-pile diamond, tops up", 4, 9, 0, 0, 0, "", {9, 43, 14}},
      {"staircase of three open", 16, 7, 52, 0, 0, "3", {19, 21 + 12, 12}},
      {"by suit", 2, 4, 0, 0, 0, "", {52, 0, 9}},
  };
  for (const Case& c : cases) {
    engine::cGames g =
        Definition(c.homeType, c.piles, c.cards, c.open, c.stockMove, QString::fromLatin1(c.tag));
    std::vector<Placement> out;
    QString error;
    ASSERT_TRUE(previews::SketchDeal(g, 7, out, &error)) << c.what << ": " << qPrintable(error);
    EXPECT_EQ(Count(out), c.expect) << c.what;
  }
}

TEST(SketchTest, SameSeedSameDealOtherSeedOtherCards) {
  engine::cGames g = Definition(1, 7, 0, 7, 0, "");
  std::vector<Placement> a, b, c;
  ASSERT_TRUE(previews::SketchDeal(g, 101, a, nullptr));
  ASSERT_TRUE(previews::SketchDeal(g, 101, b, nullptr));
  ASSERT_TRUE(previews::SketchDeal(g, 102, c, nullptr));
  // Face-down placements become -1, so only the face-up cards' identities are compared between
  // seeds.
  auto cards = [](const std::vector<Placement>& v) {
    std::vector<int> out;
    for (const Placement& p : v) out.push_back(p.Face == Placement::FaceUp ? p.Card : -1);
    return out;
  };
  EXPECT_EQ(cards(a), cards(b));
  EXPECT_NE(cards(a), cards(c));
}

TEST(SketchTest, ADefinitionThatCannotBeDealtIsRefused) {
  struct Case {
    const char* what;
    engine::cGames g;
  };
  Case cases[] = {
      {"row deal of more cards than the deck", Definition(0, 8, 60, 0, 0, "")},
      {"no deck size", Definition(1, 7, 0, 0, 0, "")},
      {"more tableau piles than the table has", Definition(0, 27, 27, 0, 0, "")},
  };
  // Replaces the deck size of 52 that Definition set with 0, which makes the "no deck size" case.
  cases[1].g.Ext(8400, 200, 0);
  for (Case& c : cases) {
    std::vector<Placement> out;
    QString error;
    EXPECT_FALSE(previews::SketchDeal(c.g, 1, out, &error)) << c.what;
    // A refusal must also explain itself through the error text.
    EXPECT_FALSE(error.isEmpty()) << c.what;
  }
}

}  // namespace
