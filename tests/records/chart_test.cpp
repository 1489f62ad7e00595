// The chart adapter the won dialog and the statistics windows draw with.
#include "platform/chart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <gtest/gtest.h>

#include "tests/support/qtprint.h"

namespace {

using platform::Chart;
using platform::ChartKind;

QChart* DrawnChart(Chart& c) { return c.findChild<QChartView*>()->chart(); }

TEST(Chart, OneRowOfBarsLabelledByColumn) {
  Chart chart;
  chart.SetData({{26.0, 187.0, 412.0}});
  const char* labels[] = {"Score", "Moves", "Time"};
  for (int c = 1; c <= 3; ++c) chart.SetColumnLabel(c, labels[c - 1]);
  chart.SetColumnLabel(4, "ignored");
  ASSERT_EQ(DrawnChart(chart)->series().size(), 1);
  auto* bars = qobject_cast<QBarSeries*>(DrawnChart(chart)->series()[0]);
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 3);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(bars->barSets()[c]->label(), labels[c]);
    ASSERT_EQ(bars->barSets()[c]->count(), 1);
  }
  EXPECT_EQ(bars->barSets()[2]->at(0), 412.0);
  EXPECT_EQ(chart.ColumnLabel(4), "");
  EXPECT_EQ(chart.Value(1, 2), 187.0);
  // One row: no category label under the bars; two rows are told apart by number.
  auto categories = [&] {
    const QList<QAbstractAxis*> axes = DrawnChart(chart)->axes(Qt::Horizontal);
    return axes.isEmpty() ? nullptr : axes.first();
  };
  ASSERT_NE(categories(), nullptr);
  EXPECT_FALSE(categories()->labelsVisible());
  chart.SetData({{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}});
  EXPECT_TRUE(categories()->labelsVisible());
}

TEST(Chart, EmptyCellsDrawNothing) {
  Chart bars;
  bars.SetData({{1.0, std::nullopt}, {2.0}});  // the short row is padded
  EXPECT_EQ(bars.ColumnCount(), 2);
  EXPECT_EQ(bars.Value(2, 2), std::nullopt);
  auto* series = qobject_cast<QBarSeries*>(DrawnChart(bars)->series()[0]);
  EXPECT_EQ(series->barSets()[1]->at(0), 0.0);
  EXPECT_EQ(series->barSets()[1]->pen().style(), Qt::NoPen);

  Chart lines(nullptr, {ChartKind::Lines, {Qt::red}, true, true});
  lines.SetData({{1.0, 5.0}, {std::nullopt, 6.0}, {3.0, std::nullopt}, {4.0, 8.0}});
  lines.SetColumnLabel(1, "Score");
  lines.SetColumnLabel(2, "Moves");
  lines.show();
  QChart* drawn = DrawnChart(lines);
  // Column 1 breaks once, column 2 once: four pieces, two legend entries, one colour a column.
  ASSERT_EQ(drawn->series().size(), 4);
  int visibleMarkers = 0;
  int points = 0;
  for (QAbstractSeries* s : drawn->series()) {
    auto* line = qobject_cast<QLineSeries*>(s);
    points += static_cast<int>(line->count());
    EXPECT_EQ(line->color(), QColor(Qt::red));
    for (QLegendMarker* m : drawn->legend()->markers(s)) visibleMarkers += m->isVisible();
  }
  EXPECT_EQ(points, 6);
  EXPECT_EQ(visibleMarkers, 2);

  Chart pie(nullptr, {ChartKind::Pie, {}, true, false});
  pie.SetData({{3.0, std::nullopt, 0.0, 1.0}});
  auto* slices = qobject_cast<QPieSeries*>(DrawnChart(pie)->series()[0]);
  EXPECT_EQ(slices->count(), 2);
}

TEST(Chart, ANewTableReplacesTheOldOneAndItsLabels) {
  Chart chart;
  chart.SetData({{1.0, 2.0}, {3.0, 4.0}});
  chart.SetColumnLabel(1, "Won : 1");
  chart.SetData({{7.0}});
  EXPECT_EQ(chart.RowCount(), 1);
  EXPECT_EQ(chart.ColumnCount(), 1);
  EXPECT_EQ(chart.ColumnLabel(1), "");
  auto* bars = qobject_cast<QBarSeries*>(DrawnChart(chart)->series()[0]);
  ASSERT_EQ(bars->count(), 1);
  EXPECT_EQ(bars->barSets()[0]->at(0), 7.0);
  chart.SetData({});
  EXPECT_EQ(chart.RowCount(), 0);
  EXPECT_EQ(DrawnChart(chart)->series().size(), 1);
}

TEST(Chart, TheLogScaleKeepsSmallSeriesBesideLargeOnesAndNegativesBelowZero) {
  Chart chart(nullptr, {ChartKind::Lines, {}, true, true, Qt::AlignBottom, platform::ChartScale::Log});
  chart.SetData({{-50.0, 200.0, 3600000.0}, {9.0, 0.0, 60.0}});
  EXPECT_EQ(chart.Value(1, 3), 3600000.0);  // the data stays as given
  QChart* drawn = DrawnChart(chart);
  ASSERT_EQ(drawn->series().size(), 3);
  auto* score = qobject_cast<QLineSeries*>(drawn->series()[0]);
  auto* time = qobject_cast<QLineSeries*>(drawn->series()[2]);
  EXPECT_DOUBLE_EQ(score->at(0).y(), -platform::LogScaled(50));
  EXPECT_DOUBLE_EQ(time->at(0).y(), platform::LogScaled(3600000));
  EXPECT_EQ(qobject_cast<QLineSeries*>(drawn->series()[1])->at(1).y(), 0.0);
  // A score of 9 stands above a tenth of the axis though the time reaches 3.6 million.
  QCategoryAxis* axis = nullptr;
  for (QAbstractAxis* a : drawn->axes(Qt::Vertical)) axis = qobject_cast<QCategoryAxis*>(a);
  ASSERT_NE(axis, nullptr);
  EXPECT_GT((score->at(1).y() - axis->min()) / (axis->max() - axis->min()), 0.1);
  EXPECT_TRUE(axis->categoriesLabels().contains("1M"));
  EXPECT_TRUE(axis->categoriesLabels().contains("-10"));
  EXPECT_TRUE(axis->categoriesLabels().contains("0"));
  EXPECT_LE(axis->min(), score->at(0).y());
  EXPECT_GE(axis->max(), time->at(0).y());
}

}  // namespace
