// The build-order codes on pairs of cards, and the hit-test geometry.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/mfunc_rules.h"

namespace {

using engine::mFunc::Follows;
using engine::mFunc::RuleCard;

// Builds a RuleCard of rank num and suit suit, its third field 1 for suits 0 and 2 and 2 for the
// others. So Card(6, 2) matches Card(7, 0) in that field and Card(6, 1) does not.
constexpr RuleCard Card(int num, int suit) {
  return {static_cast<std::int16_t>(num), static_cast<std::int16_t>(suit),
          (suit == 0 || suit == 2) ? 1 : 2};
}

// One pair as handed to Follows, lower first and upper second, with wrap as its fourth argument;
// passes must list exactly the codes that accept the pair.
struct PairCase {
  const char* name;
  RuleCard lower, upper;
  // The cases use -1, 0 and 1. An ace under a king passes the same codes as an adjacent pair only
  // with -1; with 0 or 1, only code 9 passes.
  std::int16_t wrap;
  std::set<int> passes;  // codes -1 to 20 that allow the build
};

// Lists a set's codes in ascending order, each followed by a space, so an empty set prints
// nothing.
std::string Codes(const std::set<int>& s) {
  std::string out;
  for (int c : s) out += std::to_string(c) + " ";
  return out;
}

TEST(CardsFollow, EveryCodeOnPairs) {
  constexpr int A = 0, K = 12;
  const std::vector<PairCase> cases = {
      {"8s0/7s0", Card(7, 0), Card(6, 0), 0, {1, 3, 7, 9, 12, 16, 18}},
      {"8s0/7s2", Card(7, 0), Card(6, 2), 0, {7, 9, 12, 15, 16, 18}},
      {"8s0/7s1", Card(7, 0), Card(6, 1), 0, {4, 6, 7, 9, 12, 15}},
      {"8s0/9s0", Card(7, 0), Card(8, 0), 0, {2, 3, 8, 9, 12, 17, 18}},
      {"8s0/9s1", Card(7, 0), Card(8, 1), 0, {5, 6, 8, 9, 12, 19}},
      {"8s0/8s3", Card(7, 0), Card(7, 3), -1, {9, 10}},
      {"As0/Ks0 wrap", Card(A, 0), Card(K, 0), -1, {1, 3, 7, 9, 12, 16, 18}},
      {"As0/Ks0 wrap 1 is off", Card(A, 0), Card(K, 0), 1, {9}},
      {"As0/Ks0 no wrap", Card(A, 0), Card(K, 0), 0, {9}},
      {"Ks1/As3 wrap", Card(K, 1), Card(A, 3), -1, {8, 9, 12, 17, 18, 19}},
      {"Ks1/As3 no wrap", Card(K, 1), Card(A, 3), 0, {9}},
      {"5s0/5s0 second deck", Card(4, 0), Card(4, 0), -1, {9, 10}},
  };
  // Each code from -1 through 20, 22 in all, is tried, and the set comparison fails on an extra
  // pass as well as on a missing one.
  for (const auto& c : cases) {
    std::set<int> got;
    for (int code = -1; code <= 20; ++code)
      if (Follows(c.lower, c.upper, code, c.wrap)) got.insert(code);
    EXPECT_EQ(got, c.passes) << c.name << ": got " << Codes(got) << "want " << Codes(c.passes);
  }
  // Codes outside -1 to 20 fail even for a pair that many codes accept.
  EXPECT_FALSE(Follows(Card(7, 0), Card(6, 0), 1000, 0));
  EXPECT_FALSE(Follows(Card(7, 0), Card(6, 0), -7, 0));
}

TEST(CardsFollow, OneSuitDealNeedsNoSuitDifference) {
  // Suit type 0: every card is suit 0, colour 1.
  for (int code : {4, 5, 6, 15, 19})
    for (int n = 0; n < 13; ++n)
      for (int m = 0; m < 13; ++m) EXPECT_FALSE(Follows(Card(n, 0), Card(m, 0), code, -1)) << code;
  // Each pair names two codes that must agree on all 169 rank pairs when both cards are suit 0; in
  // the table above, 7 also accepts 8s0/7s2, which 1 does not.
  for (auto [same, any] : {std::pair{1, 7}, {2, 8}, {3, 12}, {16, 7}, {17, 8}, {18, 12}})
    for (int n = 0; n < 13; ++n)
      for (int m = 0; m < 13; ++m)
        EXPECT_EQ(Follows(Card(n, 0), Card(m, 0), same, -1),
                  Follows(Card(n, 0), Card(m, 0), any, -1))
            << same << " vs " << any;
}

TEST(CardsFollow, RankStepDirectionsAndSuitRules) {
  using engine::mFunc::RankStepOf;
  EXPECT_FALSE(RankStepOf(Card(5, 0), Card(4, 0), 2, 3, 0)) << "another direction fails";
  EXPECT_TRUE(RankStepOf(Card(5, 0), Card(4, 1), -1, 9, 0)) << "another suit rule passes";
  // The two calls differ only in the upper card's suit: suit 2 shares the lower card's third field
  // and passes, suit 1 does not.
  EXPECT_TRUE(RankStepOf(Card(5, 0), Card(6, 2), 0, 5, 0));
  EXPECT_FALSE(RankStepOf(Card(5, 0), Card(6, 1), 0, 5, 0));
}

TEST(HitGeometry, CentreIsHalfToEvenAndStrict) {
  using engine::mFunc::CentreInside;
  using engine::mFunc::Overlaps;
  // Target at (1000, 1000). An even left edge puts the centre at L + 532, an odd one at L + 533.
  EXPECT_FALSE(CentreInside(468, 500, 1000, 1000));    // cx 1000 on the edge
  EXPECT_TRUE(CentreInside(469, 500, 1000, 1000));     // cx 1002
  EXPECT_TRUE(CentreInside(1532, 1000, 1000, 1000));   // cx 2064, cy 1720
  EXPECT_FALSE(CentreInside(1533, 1000, 1000, 1000));  // cx 2066
  EXPECT_FALSE(CentreInside(1000, 280, 1000, 1000));   // cy 1000 on the edge
  // A negative odd left edge: -531 + 532.5 goes to 2, not 1.
  EXPECT_TRUE(CentreInside(-531, 1000, 1, 1000));
  EXPECT_FALSE(CentreInside(-531, 1000, 2, 1000));
  // Touching edges do not overlap.
  EXPECT_FALSE(Overlaps(2065, 1000, 1000, 1000));
  EXPECT_TRUE(Overlaps(2064, 1000, 1000, 1000));
  EXPECT_FALSE(Overlaps(1000, 2440, 1000, 1000));
  EXPECT_TRUE(Overlaps(1000, -439, 1000, 1000));
  EXPECT_FALSE(Overlaps(1000, -440, 1000, 1000));
}

TEST(HitGeometry, PackXYKeepsBothHalves) {
  using engine::mFunc::PackedX;
  using engine::mFunc::PackedY;
  using engine::mFunc::PackXY;
  for (auto [x, y] : {std::pair<int, int>{0, 0},
                      {-1, -1},
                      {-1, 5},
                      {5, -1},
                      {32767, -32768},
                      {-32768, 32767},
                      {15480, 11205}}) {
    // x goes into the low half and y into the high half, as the last check shows with 0x00020001
    // for (1, 2). The extremes and mixed signs check that each half keeps its own sign when read
    // back.
    const auto p = PackXY(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    EXPECT_EQ(PackedX(p), x);
    EXPECT_EQ(PackedY(p), y);
  }
  EXPECT_EQ(PackXY(1, 2), 0x00020001);
}

}  // namespace
