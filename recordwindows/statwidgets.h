#pragma once
// The pieces both statistics windows are built of: report lists and charts placed in twips.
#include <QStringList>

#include "platform/chart.h"
#include "platform/listpictures.h"
#include "records/gamestat_figures.h"

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace recordwindows {

// Places `child` of a page (platform::AddTabPage) at x, y twips from the tab control's corner.
void PlaceOnTab(QWidget* child, int x, int y);

// A report list (rows with a small picture, no tree lines) with these column headers.
QTreeWidget* MakeReportList(QWidget* parent, int x, int y, int w, int h,
                            const QStringList& headers);
// A row of texts with the picture; the first text is the row's own.
QTreeWidgetItem* AddReportRow(QTreeWidget* list, const QStringList& texts,
                              platform::ListPic picture);

// The charts' kinds: won and lost as two bars; several figures a row (score, moves, time) as
// bars, or as lines when there are many rows, the time against an axis of its own in "h:mm:ss"
// and the others on the Log scale where they differ by orders of magnitude.
platform::ChartStyle WonLostStyle();
platform::ChartStyle FiguresStyle(platform::ChartKind kind = platform::ChartKind::Bars);
platform::Chart* MakeChart(QWidget* parent, int x, int y, int w, int h,
                           const platform::ChartStyle& style);
// The table, then each column's label by number.
void ShowChart(platform::Chart& chart, const records::ChartData& data);

}  // namespace recordwindows
