#pragma once
// A chart's value axes worked out without a widget: which scale, where the ticks stand and what
// they read, and where each cell lies on the plot. The chart module draws what this plans.
#include <QString>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "platform/charttable.h"

namespace platform {

enum class ChartScale {
  Linear,
  // Where the columns' sizes differ by two powers of ten or more (seconds beside scores), powers
  // of ten equally spaced either side of 0, so the small column is not flattened; negatives lie
  // below 0 and 0 stays at 0. Columns of like size keep a linear axis, which tells them apart.
  Log,
};

// Where a value lies on the Log scale: sign(v) x log10(1 + |v|).
inline double LogScaled(double v) { return std::copysign(std::log10(1 + std::abs(v)), v); }

// The text of a tick of seconds (the lists' own "h:mm:ss").
using SecondsText = std::function<QString(double seconds)>;

struct AxisTick {
  double At = 0;  // its place on the plot
  QString Text;
};

struct ValueAxis {
  ChartScale Scale = ChartScale::Linear;
  double Bottom = 0, Top = 1;   // the plot's range, in places
  std::vector<AxisTick> Ticks;  // bottom to top; the highest at or above the highest value
};

struct ChartPlot {
  ChartTable Places;  // each cell's place on the plot, empty cells kept empty
  ValueAxis Left;     // the figures
  // The seconds, where there are columns of them: a linear axis of their own, its ticks placed
  // on the same plot (0 at the left axis's 0, its top at the left axis's top).
  std::optional<ValueAxis> Right;
};

// "0", "250", "1.5k", "40M": the text of a tick of plain figures.
QString FigureText(double value);

// An axis over `values` (every cell it serves, by column) whose ticks stand at least a line of
// text apart, `lines` being how many lines of text the plot is high. Seconds (`secondsText` set)
// step by whole seconds, minutes and hours and are always linear.
ValueAxis PlanAxis(const std::vector<std::vector<double>>& values, ChartScale scale, int lines,
                   const SecondsText& secondsText = {});

// The whole plot of a table: the columns listed in `secondsColumns` (from 1) on the right axis,
// the others on the left one.
ChartPlot PlanChart(const ChartTable& table, ChartScale scale, int lines,
                    const std::vector<int>& secondsColumns = {},
                    const SecondsText& secondsText = {});

}  // namespace platform
