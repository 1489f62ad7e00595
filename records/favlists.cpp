#include "records/favlists.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "core/cdata.h"
#include "platform/listpictures.h"
#include "platform/messagebox.h"
#include "records/cscore.h"

namespace records {

void ShowFavProblems() {
  if (!oScore || !core::oData) return;
  const QString text = oScore->TakeFavProblemText();
  if (!text.isEmpty())
    platform::ShowMessage(core::oData->ProdName(), text, platform::MessageIcon::Warning);
}

QList<QTreeWidgetItem*> FillFavNumbers(QTreeWidget& list, const QString& gName) {
  list.clear();
  QList<QTreeWidgetItem*> rows;
  if (!oScore) return rows;
  const QIcon picture = platform::ListPicture(2);
  for (int i = 1; i <= oScore->FavTop(); ++i) {
    const FavRecord fav = oScore->FavAt(i);
    if (fav.Game != gName) continue;
    auto* row = new QTreeWidgetItem(QStringList{fav.GameNo.Text()});
    row->setIcon(0, picture);
    rows << row;
  }
  // One insertion: the view lays out once, not once per row.
  list.addTopLevelItems(rows);
  return rows;
}

QTreeWidget* NewFavList(QWidget* parent, const QString& heading) {
  auto* list = new QTreeWidget(parent);
  list->setHeaderLabels({heading});
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->header()->setSectionsClickable(false);
  list->header()->setStretchLastSection(true);
  return list;
}

}  // namespace records
