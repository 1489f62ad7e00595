// The value axes of the charts, worked out without a widget: the scale each table gets, where
// its ticks stand and what they read.
#include "platform/chartaxis.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/qtprint.h"

namespace {

using platform::ChartScale;
using platform::PlanAxis;

// Seconds as the lists write them.
QString Hms(double seconds) {
  const auto s = static_cast<long long>(seconds);
  return QStringLiteral("%1:%2:%3")
      .arg(s / 3600)
      .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QStringList Texts(const platform::ValueAxis& axis) {
  QStringList texts;
  for (const platform::AxisTick& t : axis.Ticks) texts << t.Text;
  return texts;
}

TEST(ChartAxis, EachTableGetsTheScaleAndTicksItsFiguresCallFor) {
  struct Case {
    const char* what;
    std::vector<std::vector<double>> values;  // by column
    ChartScale scale;
    int lines;
    bool seconds;
    ChartScale drawn;
    QStringList ticks;
  };
  const Case cases[] = {
      {"ten session games' scores and moves", {{18, 0, 28, -2, 0, 18, 18, 0, -2, 9}, {2, 0, 3, 0, 0, 2, 2, 0, 0, 1}},
       ChartScale::Log, 6, false, ChartScale::Linear, {"-10", "0", "10", "20", "30"}},
      {"a hundred thousand results' score and moves", {{37.9e6}, {21.0e6}}, ChartScale::Log, 5, false,
       ChartScale::Linear, {"0", "10M", "20M", "30M", "40M"}},
      {"ten lost, none won: the top label is the bar's", {{0}, {10}}, ChartScale::Linear, 6, false,
       ChartScale::Linear, {"0", "2", "4", "6", "8", "10"}},
      {"one game: whole counts only", {{1}, {0}}, ChartScale::Linear, 6, false, ChartScale::Linear,
       {"0", "1"}},
      {"nothing at all", {}, ChartScale::Log, 6, false, ChartScale::Linear, {"0", "1"}},
      {"fractions", {{0.3}}, ChartScale::Linear, 4, false, ChartScale::Linear,
       {"0", "0.1", "0.2", "0.3"}},
      {"all below 0: room above 0 all the same", {{-7, -3}}, ChartScale::Linear, 6, false,
       ChartScale::Linear, {"-8", "-6", "-4", "-2", "0", "2"}},
      {"a score of 5 beside 2000 moves", {{5}, {2000}}, ChartScale::Log, 8, false, ChartScale::Log,
       {"0", "10", "100", "1k", "10k"}},
      {"a deep dip beside millions", {{-5000}, {12}, {2000000}}, ChartScale::Log, 6, false,
       ChartScale::Log, {"-10k", "0", "10k", "10M"}},
      {"a tall chart of two decades shows the 2s and 5s", {{3}, {400}}, ChartScale::Log, 40, false,
       ChartScale::Log, {"0", "1", "2", "5", "10", "20", "50", "100", "200", "500"}},
      {"the Log scale asked, a zero column aside", {{0, 0}, {300, 2}}, ChartScale::Log, 5, false,
       ChartScale::Linear, {"0", "100", "200", "300"}},
      {"seconds of an hour", {{43, 600, 3599}}, ChartScale::Log, 6, true, ChartScale::Linear,
       {"0:00:00", "0:15:00", "0:30:00", "0:45:00", "1:00:00"}},
      {"seconds of a few games", {{5, 2, 7}}, ChartScale::Linear, 6, true, ChartScale::Linear,
       {"0:00:00", "0:00:02", "0:00:04", "0:00:06", "0:00:08"}},
      {"seconds of thirteen thousand hours", {{46.6e6}}, ChartScale::Linear, 5, true,
       ChartScale::Linear, {"0:00:00", "5000:00:00", "10000:00:00", "15000:00:00"}},
  };
  for (const Case& c : cases) {
    const platform::ValueAxis axis =
        PlanAxis(c.values, c.scale, c.lines, c.seconds ? platform::SecondsText(Hms) : nullptr);
    EXPECT_EQ(axis.Scale, c.drawn) << c.what;
    EXPECT_EQ(Texts(axis), c.ticks) << c.what;
    EXPECT_LE(static_cast<int>(axis.Ticks.size()), std::max(c.lines, 2)) << c.what;
    // Every value inside the range, the highest at or under the top label, the ticks rising.
    const auto place = [&](double v) { return axis.Scale == ChartScale::Log ? platform::LogScaled(v) : v; };
    for (const auto& column : c.values)
      for (double v : column) {
        EXPECT_LE(axis.Bottom, place(v)) << c.what;
        EXPECT_LE(place(v), axis.Ticks.back().At) << c.what;
      }
    EXPECT_GE(axis.Top, axis.Ticks.back().At) << c.what;
    EXPECT_LE(axis.Bottom, axis.Ticks.front().At) << c.what;
    EXPECT_TRUE(std::is_sorted(axis.Ticks.begin(), axis.Ticks.end(),
                               [](const auto& a, const auto& b) { return a.At < b.At; }))
        << c.what;
  }
}

// A chart of score, moves and time a row: the time against its own axis, on the same plot.
// Columns exactly a hundred times apart in size take the Log scale, below or above 0; a little
// closer, they share a linear axis.
TEST(ChartAxis, TheLogScaleStartsAtExactlyAHundredTimesApart) {
  EXPECT_EQ(platform::PlanAxis({{3}, {300}}, ChartScale::Log, 6).Scale, ChartScale::Log);
  EXPECT_EQ(platform::PlanAxis({{-3}, {300}}, ChartScale::Log, 6).Scale, ChartScale::Log);
  EXPECT_EQ(platform::PlanAxis({{3}, {299.5}}, ChartScale::Log, 6).Scale, ChartScale::Linear);
}

TEST(ChartAxis, SecondsTakeTheirOwnAxisOnTheSamePlot) {
  const platform::ChartTable table = {{18.0, 2.0, 5.0}, {-2.0, 0.0, 2.0}, {28.0, 3.0, std::nullopt}};
  const platform::ChartPlot plot = platform::PlanChart(table, ChartScale::Log, 6, {3}, Hms);
  EXPECT_EQ(Texts(plot.Left), (QStringList{"-10", "0", "10", "20", "30"}));
  ASSERT_TRUE(plot.Right);
  EXPECT_EQ(Texts(*plot.Right).front(), "0:00:00");
  EXPECT_EQ(Texts(*plot.Right).back(), "0:00:06");
  // One plot: the right axis's 0 at the left's, its range the left's, the seconds inside it.
  EXPECT_EQ(plot.Right->Ticks.front().At, 0.0);
  EXPECT_EQ(plot.Right->Top, plot.Left.Top);
  EXPECT_EQ(plot.Right->Bottom, plot.Left.Bottom);
  EXPECT_LE(plot.Right->Ticks.back().At, plot.Left.Top);
  const double perSecond = plot.Right->Ticks.back().At / 6;
  EXPECT_DOUBLE_EQ(*plot.Places[0][2], 5 * perSecond);
  EXPECT_FALSE(plot.Places[2][2]);
  EXPECT_EQ(plot.Places[1][0], -2.0);
  // Without seconds columns the figures alone; on the Log scale at their scaled places.
  const platform::ChartPlot log = platform::PlanChart({{5.0, 2000.0}}, ChartScale::Log, 8);
  EXPECT_FALSE(log.Right);
  EXPECT_DOUBLE_EQ(*log.Places[0][1], platform::LogScaled(2000));
}

}  // namespace
