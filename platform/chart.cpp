#include "platform/chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

struct Chart::Impl {
  ChartStyle style;
  ChartTable table;
  std::vector<QString> labels;
  int columns = 0;
  QChartView* view = nullptr;
};

Chart::Chart(QWidget* parent, ChartStyle style) : QWidget(parent), d_(std::make_unique<Impl>()) {
  d_->style = std::move(style);
  d_->view = new QChartView(new QChart, this);
  d_->view->setRenderHint(QPainter::Antialiasing);
  d_->view->chart()->setMargins(QMargins(2, 2, 2, 2));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(d_->view);
  Redraw();
}

Chart::~Chart() = default;

void Chart::SetStyle(const ChartStyle& style) {
  d_->style = style;
  Redraw();
}

const ChartStyle& Chart::Style() const { return d_->style; }

void Chart::SetData(const ChartTable& table) {
  d_->table = table;
  d_->columns = 0;
  for (const auto& row : table) d_->columns = std::max(d_->columns, static_cast<int>(row.size()));
  for (auto& row : d_->table) row.resize(static_cast<size_t>(d_->columns));
  d_->labels.assign(static_cast<size_t>(d_->columns), QString());
  Redraw();
}

void Chart::SetColumnLabel(int column, const QString& label) {
  if (column < 1 || column > d_->columns) return;
  d_->labels[static_cast<size_t>(column - 1)] = label;
  Redraw();
}

int Chart::RowCount() const { return static_cast<int>(d_->table.size()); }
int Chart::ColumnCount() const { return d_->columns; }

ChartCell Chart::Value(int row, int column) const {
  if (row < 1 || row > RowCount() || column < 1 || column > d_->columns) return std::nullopt;
  return d_->table[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

QString Chart::ColumnLabel(int column) const {
  if (column < 1 || column > d_->columns) return QString();
  return d_->labels[static_cast<size_t>(column - 1)];
}

void Chart::Redraw() {
  QChart* chart = d_->view->chart();
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  const ChartStyle& style = d_->style;
  auto colorOf = [&](int column, QColor& out) {
    if (style.Colors.empty()) return false;
    out = style.Colors[static_cast<size_t>(column) % style.Colors.size()];
    return true;
  };
  const int rows = RowCount();
  double low = 0, high = 0;
  for (const auto& row : d_->table)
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
      for (int c = 0; c < d_->columns; ++c) {
        const ChartCell v = d_->table[0][static_cast<size_t>(c)];
        if (!v || *v <= 0) continue;  // a slice cannot show nothing or less
        QPieSlice* slice = pie->append(d_->labels[static_cast<size_t>(c)], *v);
        QColor color;
        if (colorOf(c, color)) slice->setBrush(color);
      }
    chart->addSeries(pie);
  } else if (style.Kind == ChartKind::Bars) {
    auto* bars = new QBarSeries;
    for (int c = 0; c < d_->columns; ++c) {
      auto* set = new QBarSet(d_->labels[static_cast<size_t>(c)]);
      // A bar without a border shows nothing at all for an empty cell.
      set->setPen(Qt::NoPen);
      for (int r = 0; r < rows; ++r) *set << d_->table[static_cast<size_t>(r)][static_cast<size_t>(c)].value_or(0);
      QColor color;
      if (colorOf(c, color)) set->setBrush(color);
      bars->append(set);
    }
    chart->addSeries(bars);
    auto* categories = new QBarCategoryAxis;
    for (int r = 1; r <= rows; ++r) categories->append(QString::number(r));
    xAxis = categories;
  } else {
    for (int c = 0; c < d_->columns; ++c) {
      QLineSeries* line = nullptr;
      QColor color;
      const bool fixed = colorOf(c, color);
      bool first = true;
      for (int r = 0; r < rows; ++r) {
        const ChartCell v = d_->table[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (!v) {
          line = nullptr;  // the next value starts a new piece of the line
          continue;
        }
        if (!line) {
          line = new QLineSeries;
          line->setName(d_->labels[static_cast<size_t>(c)]);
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
    xAxis->setLabelsFont(font());
    yAxis->setLabelsFont(font());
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
  chart->legend()->setFont(font());
}

}  // namespace platform
