#pragma once
// The chart's table of values, which the figures are worked out into without a widget.
#include <optional>
#include <vector>

namespace platform {

using ChartCell = std::optional<double>;          // empty: nothing drawn for it
using ChartTable = std::vector<std::vector<ChartCell>>;  // [row][column]

}  // namespace platform
