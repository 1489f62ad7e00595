#include "platform/chart.h"

#include <QEvent>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/moduleloader.h"

namespace platform {

struct Chart::Impl {
  ChartStyle style;
  ChartTable table;
  std::vector<QString> labels;
  std::vector<QString> rowLabels;
  int columns = 0;
  std::unique_ptr<ChartRenderer> renderer;  // null: the chart module cannot be opened
};

Chart::Chart(QWidget* parent, ChartStyle style) : QWidget(parent), d_(std::make_unique<Impl>()) {
  d_->style = std::move(style);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (auto make = reinterpret_cast<MakeChartRendererFn>(ResolveModule(kChartModule, kChartEntry))) {
    d_->renderer.reset(make(this));
    if (QWidget* view = d_->renderer ? d_->renderer->View() : nullptr) {
      view->setFocusPolicy(Qt::NoFocus);  // it only shows figures: the keyboard passes it by
      layout->addWidget(view);
    }
  }
  Redraw();
}

Chart::~Chart() = default;

void Chart::SetStyle(const ChartStyle& style) {
  d_->style = style;
  Redraw();
}

const ChartStyle& Chart::Style() const { return d_->style; }

void Chart::SetData(const ChartTable& table, std::vector<QString> rowLabels) {
  d_->table = table;
  d_->rowLabels = std::move(rowLabels);
  if (d_->rowLabels.size() != table.size()) d_->rowLabels.clear();
  d_->columns = 0;
  for (const auto& row : table) d_->columns = std::max(d_->columns, static_cast<int>(row.size()));
  for (auto& row : d_->table) row.resize(static_cast<size_t>(d_->columns));
  d_->labels.assign(static_cast<size_t>(d_->columns), QString());
  Redraw();
}

void Chart::SetColumnLabel(int column, const QString& label) {
  if (column < 1 || column > d_->columns) return;
  d_->labels[static_cast<size_t>(column - 1)] = label;
  // A label alone is cheap: the table is not drawn again for it.
  if (d_->renderer) d_->renderer->Relabel(column - 1, label);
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

void Chart::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) Redraw();
}

void Chart::Redraw() {
  if (!d_->renderer) return;
  // The plot is the chart's height less the legend, the rows' texts and the margins, about
  // three lines of text and 24 pixels; its ticks stand a line and a half apart, or Qt Charts
  // leaves out the texts that crowd.
  const int line = QFontMetrics(font()).height();
  const int lines = static_cast<int>(std::max(line, height() - 3 * line - 24) / (line * 1.5));
  const ChartPlot plot = PlanChart(d_->table, d_->style.Scale, lines, d_->style.SecondsColumns,
                                   d_->style.TimeText);
  d_->renderer->Draw(d_->table, plot, d_->labels, d_->rowLabels, d_->style, font());
}

}  // namespace platform
