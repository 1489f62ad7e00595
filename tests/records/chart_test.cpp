// The chart adapter the won dialog and the statistics windows draw with.
#include "platform/chart.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QFontMetrics>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <gtest/gtest.h>

#include "platform/dialogframe.h"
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

// An axis's texts as they read: the marks that keep two texts apart show nothing.
QStringList Shown(const QStringList& texts) {
  QStringList shown;
  for (QString t : texts) shown << t.remove(QChar(0x200B)).remove(QChar(0x200C));
  return shown;
}

QCategoryAxis* ValueAxis(Chart& chart) {
  for (QAbstractAxis* a : DrawnChart(chart)->axes(Qt::Vertical))
    if (auto* axis = qobject_cast<QCategoryAxis*>(a)) return axis;
  return nullptr;
}

TEST(Chart, TheLogScaleShowsItsZeroAndKeepsItsTicksApartInASmallChart) {
  struct Case {
    const char* what;
    platform::ChartTable table;
  };
  const Case cases[] = {
      {"a dip just below 0", {{-1.0, 12.0, 20000.0}, {3.0, 40.0, 90.0}}},
      {"nothing below 0", {{0.0, 12.0, 20000.0}, {3.0, 40.0, 90.0}}},
      {"a deep dip", {{-5000.0, 12.0, 2000000.0}}},
      {"small values only", {{1.0, 2.0, 3.0}}},
  };
  for (const Case& c : cases) {
    Chart chart(nullptr,
                {ChartKind::Lines, {}, true, true, Qt::AlignBottom, platform::ChartScale::Log});
    chart.resize(290, 150);
    chart.SetData(c.table);
    QCategoryAxis* axis = ValueAxis(chart);
    ASSERT_NE(axis, nullptr) << c.what;
    const QStringList labels = axis->categoriesLabels();
    EXPECT_TRUE(labels.contains("0")) << c.what;
    // Two neighbouring ticks a line of text apart, at least, on the plot's two thirds.
    const double perUnit = 150 * 2 / 3 / (axis->max() - axis->min());
    const int line = QFontMetrics(chart.font()).height();
    for (qsizetype i = 1; i < labels.size(); ++i)
      EXPECT_GE((axis->endValue(labels[i]) - axis->endValue(labels[i - 1])) * perUnit, line)
          << c.what << ": " << labels[i - 1].toStdString() << " and " << labels[i].toStdString();
    for (const auto& row : c.table)
      for (const platform::ChartCell& v : row) {
        EXPECT_LE(axis->min(), platform::LogScaled(*v)) << c.what;
        EXPECT_GE(axis->max(), platform::LogScaled(*v)) << c.what;
      }
  }
}

TEST(Chart, TheRowsAxisShowsTheRowsLabelsWhereTheyFit) {
  Chart bars(nullptr, {ChartKind::Bars, {}, true, true, Qt::AlignBottom});
  bars.resize(260, 200);
  bars.SetData({{1.0}, {2.0}, {3.0}}, {"Dec 12", "Dec 13", "Dec 14"});
  QBarCategoryAxis* days = nullptr;
  for (QAbstractAxis* a : DrawnChart(bars)->axes(Qt::Horizontal))
    days = qobject_cast<QBarCategoryAxis*>(a);
  ASSERT_NE(days, nullptr);
  EXPECT_EQ(Shown(days->categories()), (QStringList{"Dec 12", "Dec 13", "Dec 14"}));

  // Thirty long game numbers, one played twice, across a small chart: every few rows.
  platform::ChartTable table;
  std::vector<QString> numbers;
  for (int r = 0; r < 30; ++r) {
    table.push_back({double(r)});
    numbers.push_back(QString::number(197007856713200LL + (r == 1 ? 0 : r)));
  }
  Chart lines(nullptr, {ChartKind::Lines, {}, true, true, Qt::AlignBottom});
  lines.resize(290, 150);
  lines.SetData(table, numbers);
  QCategoryAxis* games = nullptr;
  for (QAbstractAxis* a : DrawnChart(lines)->axes(Qt::Horizontal))
    games = qobject_cast<QCategoryAxis*>(a);
  ASSERT_NE(games, nullptr);
  const QStringList shown = Shown(games->categoriesLabels());
  ASSERT_GE(shown.size(), 1);
  EXPECT_LE(shown.size(), 4);
  EXPECT_EQ(shown.front(), numbers.front());
  for (const QString& s : shown)
    EXPECT_TRUE(std::find(numbers.begin(), numbers.end(), s) != numbers.end()) << s.toStdString();
  // Without labels the rows are numbered.
  lines.SetData(table);
  for (QAbstractAxis* a : DrawnChart(lines)->axes(Qt::Horizontal))
    EXPECT_EQ(qobject_cast<QCategoryAxis*>(a), nullptr);
}

// The date-wise charts of the statistics, as small as the window makes them, in its small
// Tahoma: five days' labels, or five months', each stand clear of the next once the chart is
// laid out (the figures' chart beside two value axes, the seconds' on the right).
TEST(Chart, TheDaysLabelsStandApartInTheSmallDateWiseCharts) {
  const std::vector<QString> days = {"Dec 13", "Dec 14", "Dec 15", "Dec 16", "Dec 17"};
  const std::vector<QString> months = {"Aug 26", "Sep 26", "Oct 26", "Nov 26", "Dec 26"};
  const platform::ChartStyle figures{ChartKind::Lines, {}, true, true, Qt::AlignBottom,
                                     platform::ChartScale::Log, {3},
                                     [](double s) { return QString::number(s / 3600, 'f', 0) + ":00:00"; }};
  const platform::ChartStyle counts{ChartKind::Bars, {}, true, true, Qt::AlignBottom};
  struct Case {
    const char* what;
    platform::ChartStyle style;
    QSize size;
    std::vector<QString> labels;
  };
  for (const Case& c : {Case{"figures by day", figures, {225, 153}, days},
                        Case{"figures by month, a little wider", figures, {250, 153}, months},
                        Case{"counts by day", counts, {256, 249}, days},
                        Case{"counts by month, a little narrower", counts, {200, 249}, months}}) {
    Chart chart(nullptr, c.style);
    chart.setFont(platform::Tahoma(7));
    chart.resize(c.size);
    // A player's days: scores in the thousands, moves in the hundred thousands, hundreds of hours.
    chart.SetData({{22000.0, 215000.0, 1.44e6}, {36000.0, 232000.0, 1.48e6}, {52000.0, 240000.0, 1.4e6},
                   {66000.0, 255000.0, 1.5e6}, {900.0, 30000.0, 90000.0}},
                  c.labels);
    chart.show();
    QApplication::processEvents();
    QChart* drawn = DrawnChart(chart);
    QStringList shown;
    double perRow = drawn->plotArea().width() / 5;
    for (QAbstractAxis* a : drawn->axes(Qt::Horizontal)) {
      if (auto* bars = qobject_cast<QBarCategoryAxis*>(a)) shown = Shown(bars->categories());
      if (auto* lines = qobject_cast<QCategoryAxis*>(a)) shown = Shown(lines->categoriesLabels());
    }
    shown.removeAll(QString());
    ASSERT_FALSE(shown.isEmpty()) << c.what;
    EXPECT_EQ(shown.front(), c.labels.front()) << c.what;
    // Labels every `step` rows, a blank's room between them at least.
    const int step = static_cast<int>((c.labels.size() + shown.size() - 1) / shown.size());
    const QFontMetrics metrics(platform::Tahoma(7));
    int widest = 0;
    for (const QString& l : shown) widest = std::max(widest, metrics.horizontalAdvance(l));
    EXPECT_GE(step * perRow, widest + metrics.horizontalAdvance(QLatin1Char(' ')))
        << c.what << ": " << shown.join(' ').toStdString() << " on a plot "
        << drawn->plotArea().width() << " wide";
  }
}

}  // namespace

namespace {

// The value axes a drawn chart shows, left first.
std::vector<QCategoryAxis*> ValueAxes(Chart& chart) {
  std::vector<QCategoryAxis*> axes;
  for (Qt::Alignment side : {Qt::AlignLeft, Qt::AlignRight})
    for (QAbstractAxis* a : DrawnChart(chart)->axes(Qt::Vertical))
      if (a->alignment() == side)
        if (auto* axis = qobject_cast<QCategoryAxis*>(a)) axes.push_back(axis);
  return axes;
}

// Read without the list beside it: a won/lost chart's top label at its bar, the figures of ten
// short games on a linear axis, and their seconds on an axis of their own in the lists' form.
TEST(Chart, AChartReadsWithoutTheListBesideIt) {
  Chart wonLost(nullptr, {ChartKind::Bars, {}, true, true, Qt::AlignBottom});
  wonLost.resize(273, 121);
  wonLost.SetData({{0.0, 10.0}});
  std::vector<QCategoryAxis*> axes = ValueAxes(wonLost);
  ASSERT_EQ(axes.size(), 1u);
  EXPECT_EQ(Shown(axes[0]->categoriesLabels()).last(), "10");
  EXPECT_GE(axes[0]->endValue(axes[0]->categoriesLabels().last()), 10.0);

  auto hms = [](double s) {
    return QStringLiteral("0:00:%1").arg(static_cast<int>(s), 2, 10, QLatin1Char('0'));
  };
  Chart figures(nullptr, {ChartKind::Lines, {}, true, true, Qt::AlignBottom,
                          platform::ChartScale::Log, {3}, hms});
  figures.resize(265, 201);
  figures.SetData({{18.0, 2.0, 5.0}, {0.0, 0.0, 2.0}, {28.0, 3.0, 3.0}, {-2.0, 0.0, 5.0}});
  axes = ValueAxes(figures);
  ASSERT_EQ(axes.size(), 2u);
  const QStringList left = Shown(axes[0]->categoriesLabels());
  EXPECT_TRUE(left.contains("10") && left.contains("20") && left.contains("30")) << left.join(' ').toStdString();
  const QStringList right = Shown(axes[1]->categoriesLabels());
  EXPECT_EQ(right.front(), "0:00:00");
  EXPECT_EQ(right.back(), "0:00:06");
  // The first game's 28 points and 5 seconds lie under the top labels of their axes.
  auto* score = qobject_cast<QLineSeries*>(DrawnChart(figures)->series()[0]);
  auto* time = qobject_cast<QLineSeries*>(DrawnChart(figures)->series()[2]);
  EXPECT_LE(score->at(2).y(), axes[0]->endValue(axes[0]->categoriesLabels().last()));
  EXPECT_LE(time->at(0).y(), axes[1]->endValue(axes[1]->categoriesLabels().last()));
  EXPECT_GE(axes[0]->max(), score->at(2).y());
}

}  // namespace
