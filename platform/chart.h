#pragma once
// The chart control: it takes a table of values (rows are points, columns are series, a cell
// may be empty), then each column's label by column number. Kind, colours, legend and axes
// are each chart's design settings, never set by the data; texts take the widget's font.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/chartaxis.h"
#include "platform/charttable.h"

namespace platform {

enum class ChartKind {
  Bars,   // a group of bars per row, one bar per column
  Lines,  // a line per column across the rows; an empty cell breaks the line
  Pie,    // the first row's columns as slices
};

struct ChartStyle {
  ChartKind Kind = ChartKind::Bars;
  std::vector<QColor> Colors;  // per column, repeating; empty: the theme's own
  bool Legend = true;
  bool Axes = true;
  Qt::Alignment LegendAlignment = Qt::AlignTop;
  ChartScale Scale = ChartScale::Linear;  // the value axis of bars and lines
  // Columns (from 1) of seconds: drawn against an axis of their own on the right, whose ticks
  // `TimeText` writes.
  std::vector<int> SecondsColumns = {};
  SecondsText TimeText = {};
};

// The drawing side, kept in a module of its own so the program starts without Qt Charts; a
// Chart whose module cannot be opened keeps its data and shows nothing.
class ChartRenderer {
 public:
  virtual ~ChartRenderer() = default;
  // The widget showing the chart: a child of the widget the renderer was made for.
  virtual QWidget* View() const = 0;
  // `labels` holds one label per column; `rowLabels` one per row, or none: the rows numbered.
  // Bars and lines are drawn at `plot`'s places against its axes; a pie takes the table.
  virtual void Draw(const ChartTable& table, const ChartPlot& plot,
                    const std::vector<QString>& labels,
                    const std::vector<QString>& rowLabels, const ChartStyle& style,
                    const QFont& font) = 0;
  // Column `column` (from 0) of the drawn table takes a new label; nothing else changes.
  virtual void Relabel(int column, const QString& label) = 0;
};

inline constexpr char kChartModule[] = "deckmoor_chart";
inline constexpr char kChartEntry[] = "deckmoor_make_chart_renderer";
// Makes a renderer the caller owns, its view a child of `parent`.
using MakeChartRendererFn = ChartRenderer* (*)(QWidget* parent);

class Chart : public QWidget {
 public:
  explicit Chart(QWidget* parent = nullptr, ChartStyle style = {});
  ~Chart() override;

  void SetStyle(const ChartStyle& style);
  const ChartStyle& Style() const;

  // Replaces the table and forgets the old labels; short rows are padded with empty cells. The
  // rows' axis shows `rowLabels` (a period, a game number) where given, else the rows' numbers.
  void SetData(const ChartTable& table, std::vector<QString> rowLabels = {});
  // Column 1 to ColumnCount; any other column is ignored.
  void SetColumnLabel(int column, const QString& label);

  int RowCount() const;
  int ColumnCount() const;
  // Row and column from 1; empty outside the table.
  ChartCell Value(int row, int column) const;
  QString ColumnLabel(int column) const;

 protected:
  // The texts take the widget's font: a font set after the data draws the chart again.
  void changeEvent(QEvent* event) override;

 private:
  void Redraw();
  struct Impl;
  std::unique_ptr<Impl> d_;
};

}  // namespace platform
