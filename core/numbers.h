#pragma once
// Number helpers shared by every layer.
#include <cmath>
#include <cstdint>
#include <limits>

namespace core {

// Rounds to the nearest whole number, an exact half to the even neighbour.
inline std::int64_t RoundHalfEven(double v) {
  // Most values are whole already (table coordinates): they skip the library call.
  if (v > -9.0e18 && v < 9.0e18) {
    const auto whole = static_cast<std::int64_t>(v);
    if (static_cast<double>(whole) == v) return whole;
  }
  return static_cast<std::int64_t>(std::nearbyint(v));
}

// Narrows to 16 bits, saturating at the ends of the range (for values a stored format keeps as
// 16-bit).
inline std::int16_t SaturateToInt16(std::int64_t v) {
  if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(v);
}

}  // namespace core
