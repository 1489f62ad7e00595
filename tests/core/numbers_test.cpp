/*
 * Tests the number helpers. These are rounding halves to the even neighbour, clamping into the
 * 16-bit range, and GameNumber, which keeps a number and a text apart even when they read alike.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include "core/gamenumber.h"

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case { double in; std::int64_t out; };
  // A tie goes to the even neighbour: 2.5 gives 2, 532.5 gives 532 and 533.5 gives 534. Values off
  // the half, such as 2.4999 and 2.5001, round to the nearer integer.
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                        Case{2.4999, 2}, Case{2.5001, 3}, Case{532.5, 532}, Case{533.5, 534}})
    EXPECT_EQ(core::RoundHalfEven(c.in), c.out) << c.in;
}

// Values outside -32768 to 32767 clamp to the nearer end; values inside pass unchanged.
TEST(SaturateToInt16, ClampsAtTheEnds) {
  EXPECT_EQ(core::SaturateToInt16(40000), 32767);
  EXPECT_EQ(core::SaturateToInt16(-40000), -32768);
  EXPECT_EQ(core::SaturateToInt16(-5), -5);
}

TEST(GameNumber, KeepsWhetherItIsANumberOrAText) {
  const core::GameNumber n(std::int64_t{999999999999999});
  const core::GameNumber t(QString("12ab"));
  EXPECT_TRUE(n.IsNumber());
  EXPECT_TRUE(t.IsText());
  EXPECT_TRUE(core::GameNumber().IsEmpty());
  EXPECT_EQ(n.FieldText(), "999999999999999");
  EXPECT_EQ(t.FieldText(), "\"12ab\"");
  // A text is written in quotes, and its quote and line break each become a space, so a"b plus a
  // newline plus c shows as "a b c".
  EXPECT_EQ(core::GameNumber(QString("a\"b\nc")).FieldText(), "\"a b c\"");
  // The number 5 and the text "5" are different game numbers.
  EXPECT_NE(core::GameNumber(std::int64_t{5}), core::GameNumber(QString("5")));
}
