// The chart module: draws a platform::Chart's table with Qt Charts.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPointer>
#include <QValueAxis>
#include <algorithm>
#include <type_traits>

#include "platform/chart.h"

namespace {

using platform::ChartCell;
using platform::ChartKind;
using platform::ChartStyle;
using platform::ChartTable;

class QtChartRenderer : public platform::ChartRenderer {
 public:
  explicit QtChartRenderer(QWidget* parent) : view_(new QChartView(new QChart, parent)) {
    view_->setRenderHint(QPainter::Antialiasing);
    view_->chart()->setMargins(QMargins(2, 2, 2, 2));
  }

  QWidget* View() const override { return view_; }

  void Draw(const ChartTable& table, const std::vector<QString>& labels, const ChartStyle& style,
            const QFont& font) override;

 private:
  // The parent widget owns the view.
  QPointer<QChartView> view_;
};

void QtChartRenderer::Draw(const ChartTable& table, const std::vector<QString>& labels,
                           const ChartStyle& style, const QFont& font) {
  if (!view_) return;
  QChart* chart = view_->chart();
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  auto colorOf = [&](int column, QColor& out) {
    if (style.Colors.empty()) return false;
    out = style.Colors[static_cast<size_t>(column) % style.Colors.size()];
    return true;
  };
  const int rows = static_cast<int>(table.size());
  const int columns = static_cast<int>(labels.size());
  double low = 0, high = 0;
  for (const auto& row : table)
    for (const ChartCell& c : row)
      if (c) {
        low = std::min(low, *c);
        high = std::max(high, *c);
      }
  if (high <= low) high = low + 1;

  QAbstractAxis* xAxis = nullptr;
  if (style.Kind == ChartKind::Pie) {
    auto* pie = new QPieSeries;
    if (rows > 0)
      for (int c = 0; c < columns; ++c) {
        const ChartCell v = table[0][static_cast<size_t>(c)];
        if (!v || *v <= 0) continue;  // a slice cannot show nothing or less
        QPieSlice* slice = pie->append(labels[static_cast<size_t>(c)], *v);
        QColor color;
        if (colorOf(c, color)) slice->setBrush(color);
      }
    chart->addSeries(pie);
  } else if (style.Kind == ChartKind::Bars) {
    auto* bars = new QBarSeries;
    for (int c = 0; c < columns; ++c) {
      auto* set = new QBarSet(labels[static_cast<size_t>(c)]);
      // A bar without a border shows nothing at all for an empty cell.
      set->setPen(Qt::NoPen);
      for (int r = 0; r < rows; ++r) *set << table[static_cast<size_t>(r)][static_cast<size_t>(c)].value_or(0);
      QColor color;
      if (colorOf(c, color)) set->setBrush(color);
      bars->append(set);
    }
    chart->addSeries(bars);
    auto* categories = new QBarCategoryAxis;
    for (int r = 1; r <= rows; ++r) categories->append(QString::number(r));
    // The rows are numbered only to tell them apart: a single row carries no label.
    categories->setLabelsVisible(rows > 1);
    xAxis = categories;
  } else {
    for (int c = 0; c < columns; ++c) {
      QLineSeries* line = nullptr;
      QColor color;
      const bool fixed = colorOf(c, color);
      bool first = true;
      for (int r = 0; r < rows; ++r) {
        const ChartCell v = table[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (!v) {
          line = nullptr;  // the next value starts a new piece of the line
          continue;
        }
        if (!line) {
          line = new QLineSeries;
          line->setName(labels[static_cast<size_t>(c)]);
          chart->addSeries(line);
          // Every piece of one column keeps the column's colour.
          if (first && !fixed) color = line->color();
          line->setColor(color);
          line->setPointsVisible(true);
          if (!first)
            for (QLegendMarker* m : chart->legend()->markers(line)) m->setVisible(false);
          first = false;
        }
        line->append(r + 1, *v);
      }
    }
    auto* axis = new QValueAxis;
    // Half a step of room at each end, so the first and last points are not cut.
    axis->setRange(0.5, std::max(rows, 1) + 0.5);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setTickCount(std::clamp(rows + 1, 2, 11));
    xAxis = axis;
  }

  if (style.Kind != ChartKind::Pie) {
    auto* yAxis = new QValueAxis;
    yAxis->setRange(low, high);
    yAxis->applyNiceNumbers();
    yAxis->setLabelFormat(QStringLiteral("%g"));
    // Fonts before the axes join the chart, or their labels are measured in the old font.
    xAxis->setLabelsFont(font);
    yAxis->setLabelsFont(font);
    // Small charts would otherwise show "..." for every value.
    xAxis->setTruncateLabels(false);
    yAxis->setTruncateLabels(false);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
      s->attachAxis(xAxis);
      s->attachAxis(yAxis);
    }
    xAxis->setVisible(style.Axes);
    yAxis->setVisible(style.Axes);
  }
  chart->legend()->setVisible(style.Legend);
  chart->legend()->setAlignment(style.LegendAlignment);
  chart->legend()->setFont(font);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::ChartRenderer* deckmoor_make_chart_renderer(
    QWidget* parent) {
  return new QtChartRenderer(parent);
}
static_assert(std::is_same_v<decltype(&deckmoor_make_chart_renderer), platform::MakeChartRendererFn>);
