// The shuffle and its generator: a game number gives the same deck on every build and machine.
#include <gtest/gtest.h>

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/context.h"
#include "platform/clock.h"

namespace {

struct Dealt {
  std::vector<int> deck;
  std::vector<int> draws;  // the next three draws, as 24-bit integers
};

// Builds a fresh context for each deal, so nothing carries over between calls. It sets the card
// count, optionally takes `drawsFirst` draws, and then lets Init shuffle for the number. The deck
// is read one position at a time through GetRandom, and three more draws follow from the same
// generator.
Dealt Shuffle(int cards, const core::GameNumber& number, int drawsFirst = 0) {
  engine::EngineContext ctx;
  // The third argument of Ext carries the card count, and it is set before Init shuffles that many
  // cards.
  ctx.oGames.Ext(0, 0, static_cast<std::int16_t>(cards));
  // These draws come before Init. The test below shows that Init starts the generator again from
  // the number, so they change neither the deck nor the later draws.
  for (int i = 0; i < drawsFirst; ++i) ctx.Rnd.Next();
  ctx.oArray.Init(number);
  Dealt d;
  for (int i = 0; i < cards; ++i) d.deck.push_back(ctx.oArray.GetRandom(i));
  // Draws are multiples of 2^-24, so scaling by 16777216 gives exact integers. For example, 0.5
  // becomes 8388608, which can be compared and pinned without any float formatting.
  for (int i = 0; i < 3; ++i) d.draws.push_back(static_cast<int>(ctx.Rnd.Next() * 16777216.0f));
  return d;
}

// Written once from the generator as first built. Never regenerate these: a failure means the
// deals players know have changed, so mend the code.
struct Pinned {
  // Used only to label a failure message.
  const char* name;
  int cards;
  core::GameNumber number;
  std::vector<int> deck;
  std::vector<int> draws;
};

// A function-local static, built on first use and shared by every later call.
const std::vector<Pinned>& PinnedDeals() {
  static const std::vector<Pinned> pins = {
      {"game 1", 52, core::GameNumber(1),
       {46, 30, 28, 31, 50, 0,  24, 20, 51, 7,  26, 6,  27, 17, 15, 36, 37, 44,
        16, 48, 49, 2,  18, 1,  43, 4,  29, 22, 5,  33, 38, 40, 14, 11, 41, 42,
        35, 32, 47, 10, 25, 23, 3,  34, 19, 13, 8,  39, 9,  45, 21, 12},
       {7953183, 13096155, 10062673}},
      {"game 12", 52, core::GameNumber(12),
       {19, 31, 30, 12, 28, 33, 3,  24, 4,  29, 36, 21, 14, 22, 42, 37, 16, 26,
        43, 48, 0,  40, 20, 44, 15, 41, 32, 8,  2,  34, 51, 45, 49, 7,  5,  13,
        27, 10, 6,  17, 23, 9,  11, 39, 46, 35, 1,  18, 25, 38, 50, 47},
       {16338308, 1642944, 12075878}},
      {"game 999999999999999", 52, core::GameNumber(999999999999999LL),
       {26, 31, 44, 19, 21, 32, 1,  13, 9,  5,  37, 17, 43, 6,  8,  39, 42, 41,
        3,  16, 24, 14, 50, 2,  45, 33, 20, 12, 22, 27, 25, 35, 34, 38, 18, 49,
        40, 47, 0,  28, 10, 15, 36, 11, 48, 29, 51, 30, 7,  4,  46, 23},
       {3960431, 13422385, 5339754}},
      {"104 cards, game 7", 104, core::GameNumber(7),
       {83, 4,  54, 41, 12, 78, 42, 69, 82, 27, 66, 52, 25, 19, 55,  13, 101, 77, 79, 64, 62,
        80, 43, 23, 24, 103, 61, 92, 3, 16, 37, 60, 97, 18, 39, 57,  31, 1,   59, 85, 94, 11,
        53, 100, 46, 76, 44, 75, 98, 72, 35, 99, 86, 5, 17, 49, 74,  56, 36,  50, 65, 68, 20,
        51, 22, 73, 2,  89, 91, 63, 7,  93, 6,  96, 71, 14, 26, 102, 95, 58,  87, 9,  10, 15,
        47, 8,  90, 30, 32, 48, 70, 45, 21, 38, 67, 29, 84, 40, 0,   28, 34,  88, 81, 33},
       {4604901, 8525494, 859010}},
      {"26 cards, game 7", 26, core::GameNumber(7),
       {20, 1, 12, 9, 3, 16, 8, 13, 15, 5, 11, 19, 4, 21, 7, 2, 6, 17, 22, 25, 18, 14, 10, 24, 0, 23},
       {10791759, 11991411, 7409769}},
  };
  return pins;
}

// Both the deck and the three draws after it are pinned, so the generator state that Init leaves
// behind is held fixed as well.
TEST(Shuffle, PinnedDealsAndTheDrawsAfterThem) {
  for (const Pinned& p : PinnedDeals()) {
    const Dealt d = Shuffle(p.cards, p.number);
    EXPECT_EQ(d.deck, p.deck) << p.name;
    EXPECT_EQ(d.draws, p.draws) << p.name;
  }
}

// A number given as text deals like its value: "1e3" deals as 1000, and GameNumberValue ignores
// the blanks around " 12 ".
TEST(Shuffle, NumberGivenAsTextDealsAsTheNumber) {
  EXPECT_EQ(Shuffle(52, core::GameNumber(QStringLiteral("12"))).deck, Shuffle(52, core::GameNumber(12)).deck);
  EXPECT_EQ(Shuffle(52, core::GameNumber(QStringLiteral("1e3"))).deck, Shuffle(52, core::GameNumber(1000)).deck);
  EXPECT_EQ(engine::cArray::GameNumberValue(core::GameNumber(QStringLiteral(" 12 "))), 12.0);
}

// Seventeen draws taken before Init leave both the deck and the later draws the same as a fresh
// context gives.
TEST(Shuffle, DrawsMadeBeforeTheShuffleChangeNothing) {
  const Dealt fresh = Shuffle(52, core::GameNumber(4711));
  const Dealt after = Shuffle(52, core::GameNumber(4711), 17);
  EXPECT_EQ(fresh.deck, after.deck);
  EXPECT_EQ(fresh.draws, after.draws);
}

// Each of games 1 to 10000 must give a permutation of 0..51, because sorting it yields 0, 1, ...
// 51. ASSERT stops at the first bad game. The set then shows that no two numbers share a deck.
TEST(Shuffle, TenThousandNumbersGiveTenThousandPermutations) {
  std::set<std::vector<int>> decks;
  for (int n = 1; n <= 10000; ++n) {
    std::vector<int> deck = Shuffle(52, core::GameNumber(n)).deck;
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i) << "game " << n;
    decks.insert(std::move(deck));
  }
  EXPECT_EQ(decks.size(), 10000u);
}

// Numbers one apart near the top of the range must still deal differently, for both 52 and 104
// cards.
TEST(Shuffle, NeighboursAtTheTopOfTheRangeDiffer) {
  EXPECT_NE(Shuffle(52, core::GameNumber(999999999999998LL)).deck,
            Shuffle(52, core::GameNumber(999999999999999LL)).deck);
  EXPECT_NE(Shuffle(104, core::GameNumber(999999999999998LL)).deck,
            Shuffle(104, core::GameNumber(999999999999999LL)).deck);
}

TEST(Shuffle, IndexRoundsHalvesToEven) {
  EXPECT_EQ(engine::cArray::ShuffleIndex(0.5f, 5), 2);  // 2.5
  EXPECT_EQ(engine::cArray::ShuffleIndex(0.5f, 7), 4);  // 3.5
  EXPECT_EQ(engine::cArray::ShuffleIndex(0.25f, 6), 2);  // 1.5
  EXPECT_EQ(engine::cArray::ShuffleIndex(0.0f, 51), 0);
  // The largest draw, 1 - 2^-24, times 51 is about 50.999997, which rounds to 51. So with a count
  // of 51 the index spans 0 to 51.
  EXPECT_EQ(engine::cArray::ShuffleIndex(16777215.0f / 16777216.0f, 51), 51);
}

// After Restart(-10), each of 10000 draws lies in [0, 1). Scaling by 2^-24 into a double is exact,
// so a whole number after scaling proves the draw is a multiple of 2^-24.
TEST(Generator, DrawsAreMultiplesOfTwoToTheMinus24InUnitRange) {
  engine::Rng r;
  r.Restart(-10);
  for (int i = 0; i < 10000; ++i) {
    const float v = r.Next();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    const double scaled = static_cast<double>(v) * 16777216.0;
    ASSERT_EQ(scaled, std::floor(scaled));
  }
}

// Reseed mixes into the current state instead of replacing it, while Restart starts over from its
// seed.
TEST(Generator, ReseedMixesIntoTheStateAndRestartStartsAgain) {
  engine::Rng a;
  engine::Rng b;
  a.Restart(-10);
  b.Restart(-10);
  EXPECT_EQ(a.State(), b.State());
  a.Reseed(5);
  const float first = a.Next();
  a.Reseed(5);
  EXPECT_NE(a.Next(), first);  // no restart: the same number twice gives two draws
  // b has not been reseeded since Restart(-10). Matching a after Restart(-10) and Reseed(0.0)
  // shows that the sign of zero makes no difference.
  b.Reseed(-0.0);
  a.Restart(-10);
  a.Reseed(0.0);
  EXPECT_EQ(a.State(), b.State());
  a.Restart(-11);
  EXPECT_NE(a.State(), b.State());
}

// SetClock replaces the time that ReseedFromClock reads. Two generators reseeded at one fixed time
// agree. After both restart from 0, reseeding only b at a time one second later moves it off a's
// state.
TEST(Generator, ClockReseedUsesTheInjectedClock) {
  platform::SetClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC); });
  engine::Rng a;
  engine::Rng b;
  a.ReseedFromClock();
  b.ReseedFromClock();
  EXPECT_EQ(a.State(), b.State());
  platform::SetClock([] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6), Qt::UTC); });
  b.Restart(0);
  a.Restart(0);
  b.ReseedFromClock();
  EXPECT_NE(a.State(), b.State());
  // Clears the injected clock so that the fixed times stay within this test.
  platform::SetClock({});
}

using ShuffleDeathTest = ::testing::Test;

// The "threadsafe" style runs each dying statement in a freshly started copy of the test binary.
// NaN and infinity passed to RandomInit stop with "not finite", card counts 0 and 105 stop naming
// TotalCards, and the text "nope" stops with "no number".
TEST(ShuffleDeathTest, BrokenInputStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto init = [](int cards, double number) {
    engine::EngineContext ctx;
    ctx.oGames.Ext(0, 0, static_cast<std::int16_t>(cards));
    ctx.oArray.Init(core::GameNumber(1));
    ctx.oArray.RandomInit(number);
  };
  EXPECT_DEATH(init(52, std::numeric_limits<double>::quiet_NaN()), "not finite");
  EXPECT_DEATH(init(52, std::numeric_limits<double>::infinity()), "not finite");
  EXPECT_DEATH(init(0, 1), "TotalCards");
  EXPECT_DEATH(init(105, 1), "TotalCards");
  EXPECT_DEATH(Shuffle(52, core::GameNumber(QStringLiteral("nope"))), "no number");
}

}  // namespace
