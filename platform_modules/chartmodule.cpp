// The chart module: draws a platform::Chart's table with Qt Charts.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPointer>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "platform/chart.h"

namespace {

using platform::ChartCell;
using platform::ChartKind;
using platform::ChartStyle;
using platform::ChartTable;

// Every row labelled while `most` labels are enough; past that every 2nd, 5th, 10th, 20th ...
int RowStep(int rows, int most) {
  int step = 1;
  for (int i = 0; rows > step * most; ++i) step = i % 3 == 1 ? step * 5 / 2 : step * 2;
  return step;
}

// The row's text on the rows' axis: its label, or its number (rows from 1).
QString RowText(const std::vector<QString>& rowLabels, int r) {
  return rowLabels.empty() ? QString::number(r) : rowLabels[static_cast<size_t>(r - 1)];
}

// The widest of the texts in `font`.
int WidestText(const QFontMetrics& metrics, const std::vector<QString>& texts) {
  int widest = 0;
  for (const QString& t : texts) widest = std::max(widest, metrics.horizontalAdvance(t));
  return widest;
}

int WidestTick(const QFontMetrics& metrics, const platform::ValueAxis& axis) {
  int widest = 0;
  for (const platform::AxisTick& t : axis.Ticks)
    widest = std::max(widest, metrics.horizontalAdvance(t.Text));
  return widest;
}

// How many row labels fit across the plot side by side, each with two blanks of room, at most
// ten. The plot is the chart's width less the value axes' texts beside it (the seconds' axis on
// the right too) and their room, so a small chart with two axes takes fewer.
int RowLabelsThatFit(const std::vector<QString>& rowLabels, int rows, const QFont& font, int width,
                     const platform::ChartPlot& plot) {
  const QFontMetrics metrics(font);
  const int label = std::max(WidestText(metrics, rowLabels),
                             metrics.horizontalAdvance(QString::number(rows)));
  const int room = label + metrics.horizontalAdvance(QStringLiteral("  "));
  // Each axis's texts stand off the plot by about two characters (its tick marks, its
  // padding); the seconds' axis takes a character more of margin (Draw).
  const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
  int plotWidth = width - 8 - WidestTick(metrics, plot.Left) - 2 * digit;
  if (plot.Right) plotWidth -= WidestTick(metrics, *plot.Right) + 3 * digit;
  return std::clamp(plotWidth / std::max(room, 1), 1, 10);
}

// A text of its own for each n that shows nothing: n in binary as two zero-width characters.
QString InvisibleText(int n) {
  QString text;
  for (; n > 0; n /= 2) text += QChar(n % 2 ? 0x200B : 0x200C);
  return text;
}

// `text` made the row's own: an axis takes a text once, and two rows may show the same (a game
// number played twice); the mark added shows nothing.
QString UniqueText(const QString& text, int r) { return text + InvisibleText(r); }

// A line of more points than a chart has pixels across, drawn as the lowest and highest point of
// each stretch of rows: the same picture, at a cost that no longer grows with the rows.
QList<QPointF> Thinned(const QList<QPointF>& points) {
  constexpr qsizetype kStretches = 400;
  if (points.size() <= 2 * kStretches) return points;
  QList<QPointF> thin;
  thin.reserve(2 * kStretches + 1);
  const qsizetype per = (points.size() + kStretches - 1) / kStretches;
  for (qsizetype from = 0; from < points.size(); from += per) {
    const qsizetype to = std::min(points.size(), from + per);
    auto [low, high] = std::minmax_element(points.begin() + from, points.begin() + to,
                                           [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    if (low->x() > high->x()) std::swap(low, high);
    thin.append(*low);
    if (high != low) thin.append(*high);
  }
  return thin;
}

// A value axis as planned: its ticks' texts at their places, over the plot's range.
QCategoryAxis* ValueAxisOf(const platform::ValueAxis& planned) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setStartValue(planned.Bottom);
  for (const platform::AxisTick& t : planned.Ticks) axis->append(t.Text, t.At);
  axis->setRange(planned.Bottom, planned.Top);
  return axis;
}

class QtChartRenderer : public platform::ChartRenderer {
 public:
  explicit QtChartRenderer(QWidget* parent) : view_(new QChartView(new QChart, parent)) {
    view_->setRenderHint(QPainter::Antialiasing);
    view_->chart()->setMargins(QMargins(2, 2, 2, 2));
  }

  QWidget* View() const override { return view_; }

  void Draw(const ChartTable& table, const platform::ChartPlot& plot,
            const std::vector<QString>& labels, const std::vector<QString>& rowLabels,
            const ChartStyle& style, const QFont& font) override;
  void Relabel(int column, const QString& label) override {
    if (column < 0 || column >= static_cast<int>(labelled_.size())) return;
    for (const auto& set : labelled_[static_cast<size_t>(column)]) set(label);
  }

 private:
  // Per column of the drawn table, what shows its label (a bar set, the pieces of a line, a slice).
  std::vector<std::vector<std::function<void(const QString&)>>> labelled_;
  // The parent widget owns the view.
  QPointer<QChartView> view_;
};

void QtChartRenderer::Draw(const ChartTable& table, const platform::ChartPlot& plot,
                           const std::vector<QString>& labels,
                           const std::vector<QString>& rowLabels, const ChartStyle& style,
                           const QFont& font) {
  if (!view_) return;
  // The chart's own size: the view takes it once the chart is laid out.
  const QWidget* sized = view_->parentWidget() ? view_->parentWidget() : view_.data();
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
  const int step = RowStep(rows, RowLabelsThatFit(rowLabels, rows, font, sized->width(), plot));
  labelled_.assign(static_cast<size_t>(columns), {});
  // Where a cell is drawn on the value axis.
  auto at = [&plot](int r, int c) -> ChartCell {
    const auto& row = plot.Places[static_cast<size_t>(r)];
    return static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)] : std::nullopt;
  };

  QAbstractAxis* xAxis = nullptr;
  if (style.Kind == ChartKind::Pie) {
    auto* pie = new QPieSeries;
    if (rows > 0)
      for (int c = 0; c < columns; ++c) {
        const ChartCell v = table[0][static_cast<size_t>(c)];
        if (!v || *v <= 0) continue;  // a slice cannot show nothing or less
        QPieSlice* slice = pie->append(labels[static_cast<size_t>(c)], *v);
        labelled_[static_cast<size_t>(c)].push_back([slice](const QString& l) { slice->setLabel(l); });
        QColor color;
        if (colorOf(c, color)) slice->setBrush(color);
      }
    chart->addSeries(pie);
  } else if (style.Kind == ChartKind::Bars) {
    auto* bars = new QBarSeries;
    for (int c = 0; c < columns; ++c) {
      auto* set = new QBarSet(labels[static_cast<size_t>(c)]);
      labelled_[static_cast<size_t>(c)].push_back([set](const QString& l) { set->setLabel(l); });
      // A bar without a border shows nothing at all for an empty cell.
      set->setPen(Qt::NoPen);
      for (int r = 0; r < rows; ++r) *set << at(r, c).value_or(0);
      QColor color;
      if (colorOf(c, color)) set->setBrush(color);
      bars->append(set);
    }
    chart->addSeries(bars);
    auto* categories = new QBarCategoryAxis;
    // Where not every row's text fits only every step-th row is labelled; the others take
    // distinct empty texts (zero-width spaces), since every category needs a text of its own.
    for (int r = 1; r <= rows; ++r)
      categories->append(UniqueText((r - 1) % step == 0 ? RowText(rowLabels, r) : QString(), r));
    // The rows are numbered only to tell them apart: a single row carries no label.
    categories->setLabelsVisible(rows > 1);
    xAxis = categories;
  } else {
    // Markers on the points while they stay apart; a long session is a plain line.
    const bool markers = rows <= 60;
    for (int c = 0; c < columns; ++c) {
      QLineSeries* line = nullptr;
      QList<QPointF> piece;
      // Points go in at once (append, even of a list, lays the line out again for every point).
      auto flush = [&] {
        if (line) line->replace(Thinned(piece));
        piece.clear();
        line = nullptr;
      };
      QColor color;
      const bool fixed = colorOf(c, color);
      bool first = true;
      for (int r = 0; r < rows; ++r) {
        const ChartCell v = at(r, c);
        if (!v) {
          flush();  // the next value starts a new piece of the line
          continue;
        }
        if (!line) {
          line = new QLineSeries;
          line->setName(labels[static_cast<size_t>(c)]);
          labelled_[static_cast<size_t>(c)].push_back([line](const QString& l) { line->setName(l); });
          chart->addSeries(line);
          // Every piece of one column keeps the column's colour.
          if (first && !fixed) color = line->color();
          line->setColor(color);
          line->setPointsVisible(markers);
          if (!first)
            for (QLegendMarker* m : chart->legend()->markers(line)) m->setVisible(false);
          first = false;
        }
        piece.append(QPointF(r + 1, *v));
      }
      flush();
    }
    // Half a step of room at each end, so the first and last points are not cut; texts on the
    // rows themselves, 1 and every step-th after it.
    if (rowLabels.empty()) {
      auto* axis = new QValueAxis;
      axis->setRange(0.5, std::max(rows, 1) + 0.5);
      axis->setLabelFormat(QStringLiteral("%.0f"));
      axis->setTickType(QValueAxis::TicksDynamic);
      axis->setTickAnchor(1);
      axis->setTickInterval(step);
      xAxis = axis;
    } else {
      auto* axis = new QCategoryAxis;
      axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
      axis->setStartValue(0.5);
      for (int r = 1; r <= rows; r += step) axis->append(UniqueText(RowText(rowLabels, r), r), r);
      axis->setRange(0.5, rows + 0.5);
      xAxis = axis;
    }
  }

  if (style.Kind != ChartKind::Pie) {
    QCategoryAxis* yAxis = ValueAxisOf(plot.Left);
    // The seconds' own axis on the right, in the seconds column's colour, over the same plot.
    QCategoryAxis* seconds = plot.Right ? ValueAxisOf(*plot.Right) : nullptr;
    if (seconds) {
      seconds->setLabelsFont(font);
      seconds->setTruncateLabels(false);
      seconds->setGridLineVisible(false);
      QColor color;
      if (!style.SecondsColumns.empty() && colorOf(style.SecondsColumns.front() - 1, color))
        seconds->setLabelsColor(color);
      chart->addAxis(seconds, Qt::AlignRight);
    }
    // Qt Charts lays a right axis's texts out a character short of their width.
    const int right = seconds ? QFontMetrics(font).horizontalAdvance(QLatin1Char('0')) : 0;
    chart->setMargins(QMargins(2, 2, 2 + right, 2));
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
      if (seconds) s->attachAxis(seconds);
    }
    xAxis->setVisible(style.Axes);
    yAxis->setVisible(style.Axes);
    if (seconds) seconds->setVisible(style.Axes);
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
