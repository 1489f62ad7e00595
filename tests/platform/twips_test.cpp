// Twips to pixels: layouts divide whole values; a card's place rounds to the nearest pixel,
// halves to even, and a place far off the surface never wraps into a pixel on it.
#include <gtest/gtest.h>

#include <limits>

#include "platform/twips.h"

namespace {

TEST(Twips, LayoutValuesDivideByFifteen) {
  EXPECT_EQ(platform::Twips(120, 480, 8415, 4455), QRect(8, 32, 561, 297));
  EXPECT_EQ(platform::TwipsSize(6855, 5340), QSize(457, 356));
  EXPECT_EQ(platform::TwipsPoint(5880, 2520), QPoint(392, 168));
}

TEST(Twips, APlaceIsTheNearestPixelAndFarOffIsZero) {
  const struct {
    double twips;
    int pixel;
  } cases[] = {
      {0, 0},          {757.5, 50},  {772.5, 52},   {-757.5, -50}, {7.4, 0},
      {8, 1},          {1.4e10, 933333333}, {1.5e10, 0}, {-1.6e10, 0},
      {std::numeric_limits<double>::infinity(), 0}, {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::NearestPixel(c.twips), c.pixel) << c.twips;
}

}  // namespace
