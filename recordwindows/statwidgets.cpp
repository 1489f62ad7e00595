#include "recordwindows/statwidgets.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <map>

#include "core/durationtext.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/tabplace.h"
#include "platform/twips.h"

namespace recordwindows {

using namespace records;  // the store these windows show

void PlaceOnTab(QWidget* child, int x, int y) {
  platform::PlaceOnTab(child, platform::Twips(x, y, 0, 0).topLeft());
}

QTreeWidget* MakeReportList(QWidget* parent, int x, int y, int w, int h,
                            const QStringList& headers) {
  auto* list = new QTreeWidget(parent);
  list->setGeometry(platform::Twips(x, y, w, h));
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setIconSize(QSize(16, 16));
  list->setColumnCount(static_cast<int>(headers.size()));
  list->setHeaderLabels(headers);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  return list;
}

QTreeWidgetItem* AddReportRow(QTreeWidget* list, const QStringList& texts,
                              platform::ListPic picture) {
  // Drawn once a kind: a long list would otherwise draw the same picture for every row.
  static std::map<platform::ListPic, QIcon> pictures;
  auto it = pictures.find(picture);
  if (it == pictures.end()) it = pictures.emplace(picture, platform::ListPicture(picture)).first;
  auto* row = new QTreeWidgetItem(list, texts);
  row->setIcon(0, it->second);
  return row;
}

platform::ChartStyle WonLostStyle() {
  return {platform::ChartKind::Bars, {QColor(0, 140, 60), QColor(200, 40, 40)}, true, true,
          Qt::AlignBottom};
}

platform::ChartStyle FiguresStyle(platform::ChartKind kind) {
  // Column 3 is the time: on its own axis, in the lists' "h:mm:ss".
  return {kind,
          {QColor(40, 90, 200), QColor(230, 140, 20), QColor(130, 60, 160)},
          true,
          true,
          Qt::AlignBottom,
          platform::ChartScale::Log,
          {3},
          [](double seconds) { return core::DurationText(static_cast<std::int64_t>(seconds)); }};
}

platform::Chart* MakeChart(QWidget* parent, int x, int y, int w, int h,
                           const platform::ChartStyle& style) {
  auto* chart = new platform::Chart(parent, style);
  chart->setGeometry(platform::Twips(x, y, w, h));
  // The charts are small: their axis and legend texts a size below the lists'.
  chart->setFont(platform::Tahoma(7));
  // A chart is for looking at: the keyboard passes it by.
  chart->setFocusPolicy(Qt::NoFocus);
  for (QWidget* w : chart->findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
  return chart;
}

void ShowChart(platform::Chart& chart, const ChartData& data) {
  chart.SetData(data.Table, data.Rows);
  for (int c = 0; c < data.Labels.size(); ++c) chart.SetColumnLabel(c + 1, data.Labels[c]);
}

}  // namespace recordwindows
