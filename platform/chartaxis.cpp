#include "platform/chartaxis.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Room beyond a top or bottom that is not 0, as a share of the range, so no point sits on the
// plot's edge.
constexpr double kPad = 0.03;
// Columns whose sizes differ less than this share a linear axis.
constexpr double kLogSpread = 100;
// Divisions are worked out in doubles: a little slack keeps 0.3 / 0.1 at 3.
constexpr double kSlack = 1e-9;

// The i-th step of plain figures, smallest first: ... 0.5, 1, 2, 5, 10, 20, 50 ...
double FigureStep(int i) {
  static constexpr std::array<double, 3> kMantissas = {1, 2, 5};
  const int decade = i >= 0 ? i / 3 : -((-i + 2) / 3);
  return kMantissas[static_cast<size_t>(i - decade * 3)] * std::pow(10.0, decade);
}

// The i-th step of seconds: whole seconds, minutes, then hours by 1, 2, 5, 10 ...
double SecondsStep(int i) {
  static constexpr std::array<double, 12> kShort = {1,  2,   5,   10,  15,  30,
                                                    60, 120, 300, 600, 900, 1800};
  return i < static_cast<int>(kShort.size())
             ? kShort[static_cast<size_t>(i)]
             : 3600 * FigureStep(i - static_cast<int>(kShort.size()));
}

struct Extent {
  double Low = 0, High = 0;  // 0 always inside
  bool Whole = true;
  double Spread = 1;  // the largest column's size over the smallest's, columns of 0 aside
};

Extent ExtentOf(const std::vector<std::vector<double>>& values) {
  Extent e;
  double smallest = 0, largest = 0;
  for (const auto& column : values) {
    double size = 0;
    for (double v : column) {
      e.Low = std::min(e.Low, v);
      e.High = std::max(e.High, v);
      e.Whole = e.Whole && v == std::floor(v);
      size = std::max(size, std::abs(v));
    }
    if (size <= 0) continue;
    smallest = smallest > 0 ? std::min(smallest, size) : size;
    largest = std::max(largest, size);
  }
  if (smallest > 0) e.Spread = largest / smallest;
  return e;
}

ValueAxis LinearAxis(const Extent& e, int lines, const SecondsText& secondsText) {
  const bool seconds = static_cast<bool>(secondsText);
  const double low = e.Low, high = e.High > e.Low ? e.High : e.Low + 1;
  const int gaps = std::max(1, lines - 1);
  // From a little under the step that would fill the plot, upwards.
  int i = 0;
  if (!seconds) {
    const double least = (high - low) / gaps;
    i = 3 * static_cast<int>(std::floor(std::log10(least))) - 3;
    if (e.Whole) i = std::max(i, 0);  // counts step by whole numbers
  }
  const auto step = [&](int k) { return seconds ? SecondsStep(k) : FigureStep(k); };
  auto intervals = [&](double s) {
    return std::ceil(high / s - kSlack) - std::floor(low / s + kSlack);
  };
  while (intervals(step(i)) > gaps) ++i;
  const double s = step(i);
  const int from = static_cast<int>(std::floor(low / s + kSlack));
  const int to = std::max(1, static_cast<int>(std::ceil(high / s - kSlack)));  // room above 0
  ValueAxis axis;
  for (int n = from; n <= to; ++n) {
    const double v = n * s;
    axis.Ticks.push_back({v, seconds ? secondsText(v) : FigureText(v)});
  }
  const double span = (to - from) * s;
  axis.Bottom = from * s - (from < 0 ? kPad * span : 0);
  axis.Top = to * s + kPad * span;
  return axis;
}

// The ticks of one side of a Log axis, highest first: the powers of ten (fine: and their 2 and 5
// multiples) up to the first at or above `size`, each at least `apart` from the one above and
// from 0; the outermost one even where it crowds 0 when `above` (the top label stands at or
// above the highest value), else not. Fine ticks are all or nothing: empty when one of them
// would crowd.
std::vector<double> LogSide(double size, double apart, bool fine, bool above, double* outermost) {
  std::vector<double> candidates;  // ascending
  for (int i = 0;; ++i) {
    const double v = fine ? FigureStep(i) : std::pow(10.0, i);
    candidates.push_back(v);
    if (v >= size) break;
  }
  *outermost = candidates.back();
  std::vector<double> kept{candidates.back()};
  if (!above && LogScaled(kept.back()) < apart) return {};
  for (auto it = candidates.rbegin() + 1; it != candidates.rend(); ++it) {
    const bool clear = LogScaled(kept.back()) - LogScaled(*it) >= apart && LogScaled(*it) >= apart;
    if (clear) {
      kept.push_back(*it);
    } else if (fine) {
      return {};
    }
  }
  return kept;
}

std::optional<ValueAxis> LogAxis(const Extent& e, int lines, bool fine) {
  double top = 1, bottom = 0;
  // The range first (the outermost ticks), then which ticks stand apart on it.
  std::vector<double> up, down;
  if (e.High > 0) LogSide(e.High, 0, fine, true, &top);
  if (e.Low < 0) LogSide(-e.Low, 0, fine, true, &bottom);
  const double span = LogScaled(top) + LogScaled(bottom);
  const double apart = span / std::max(1, lines - 1);
  up = LogSide(std::max(e.High, 1.0), apart, fine, true, &top);
  // Below 0 a dip too small for a tick of its own shows under the 0 alone.
  if (e.Low < 0) down = LogSide(-e.Low, apart, fine, false, &bottom);
  if (up.empty() || (fine && e.Low < 0 && down.empty())) return std::nullopt;
  ValueAxis axis;
  axis.Scale = ChartScale::Log;
  for (double v : down) axis.Ticks.push_back({-LogScaled(v), QLatin1Char('-') + FigureText(v)});
  axis.Ticks.push_back({0, QStringLiteral("0")});
  for (auto it = up.rbegin(); it != up.rend(); ++it)
    axis.Ticks.push_back({LogScaled(*it), FigureText(*it)});
  axis.Bottom = e.Low < 0 ? -LogScaled(bottom) - kPad * span : 0;
  axis.Top = LogScaled(top) + kPad * span;
  return axis;
}

}  // namespace

QString FigureText(double value) {
  static constexpr std::array<std::pair<double, char>, 4> kUnits = {
      {{1e12, 'T'}, {1e9, 'G'}, {1e6, 'M'}, {1e3, 'k'}}};
  for (const auto& [size, unit] : kUnits)
    if (std::abs(value) >= size) return QString::number(value / size, 'g', 12) + QLatin1Char(unit);
  return QString::number(value, 'g', 12);
}

ValueAxis PlanAxis(const std::vector<std::vector<double>>& values, ChartScale scale, int lines,
                   const SecondsText& secondsText) {
  const Extent e = ExtentOf(values);
  lines = std::max(lines, 2);
  if (!secondsText && scale == ChartScale::Log && e.Spread >= kLogSpread) {
    if (auto fine = LogAxis(e, lines, true)) return *fine;
    return *LogAxis(e, lines, false);
  }
  return LinearAxis(e, lines, secondsText);
}

ChartPlot PlanChart(const ChartTable& table, ChartScale scale, int lines,
                    const std::vector<int>& secondsColumns, const SecondsText& secondsText) {
  size_t columns = 0;
  for (const auto& row : table) columns = std::max(columns, row.size());
  auto isSeconds = [&](size_t c) {
    return std::find(secondsColumns.begin(), secondsColumns.end(), static_cast<int>(c) + 1) !=
           secondsColumns.end();
  };
  std::vector<std::vector<double>> figures, seconds;
  for (size_t c = 0; c < columns; ++c) {
    std::vector<double> column;
    for (const auto& row : table)
      if (c < row.size() && row[c]) column.push_back(*row[c]);
    (isSeconds(c) ? seconds : figures).push_back(std::move(column));
  }
  ChartPlot plot;
  plot.Left = PlanAxis(figures, scale, lines);
  double perSecond = 0;
  if (std::any_of(secondsColumns.begin(), secondsColumns.end(),
                  [&](int c) { return c >= 1 && static_cast<size_t>(c) <= columns; })) {
    // The seconds share the plot above the left axis's 0, and only that part; they take no more
    // ticks there than the figures beside them, so the two axes read alike.
    const double above = plot.Left.Top / (plot.Left.Top - plot.Left.Bottom);
    const auto figureTicks = std::count_if(plot.Left.Ticks.begin(), plot.Left.Ticks.end(),
                                           [](const AxisTick& t) { return t.At >= 0; });
    const SecondsText text =
        secondsText ? secondsText : [](double s) { return QString::number(s, 'g', 12); };
    const int room = std::min(static_cast<int>(std::floor(lines * above)),
                              static_cast<int>(figureTicks));
    ValueAxis right = PlanAxis(seconds, ChartScale::Linear, std::max(2, room), text);
    perSecond = plot.Left.Top / right.Top;
    for (AxisTick& t : right.Ticks) t.At *= perSecond;
    right.Bottom = plot.Left.Bottom;
    right.Top = plot.Left.Top;
    plot.Right = std::move(right);
  }
  plot.Places = table;
  for (auto& row : plot.Places)
    for (size_t c = 0; c < row.size(); ++c) {
      if (!row[c]) continue;
      if (isSeconds(c) && plot.Right)
        row[c] = *row[c] * perSecond;
      else if (plot.Left.Scale == ChartScale::Log)
        row[c] = LogScaled(*row[c]);
    }
  return plot;
}

}  // namespace platform
