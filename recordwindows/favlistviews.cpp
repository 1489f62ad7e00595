/*
 * Builds the favourites lists, a widget list or a view on a numbers model, with one shared look:
 * flat rows of equal height, one row selectable, and a header that ignores clicks and stretches
 * its last column.
 */
#include "recordwindows/favlistviews.h"

#include <QHeaderView>
#include <QTreeView>
#include <QTreeWidget>

#include "records/favlists.h"

namespace recordwindows {

namespace {

// Takes either list type, since both offer these calls and a header.
template <typename List>
void DressFavList(List& list) {
  list.setRootIsDecorated(false);
  list.setUniformRowHeights(true);
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  list.header()->setSectionsClickable(false);
  list.header()->setStretchLastSection(true);
}

}  // namespace

QTreeWidget* NewFavList(QWidget* parent, const QString& heading) {
  auto* list = new QTreeWidget(parent);
  list->setHeaderLabels({heading});
  DressFavList(*list);
  return list;
}

// The view shows the model but does not take ownership of it, so the model must outlive the list.
QTreeView* NewFavNumbersList(QWidget* parent, records::FavNumbersModel* model) {
  auto* list = new QTreeView(parent);
  list->setModel(model);
  DressFavList(*list);
  return list;
}

}  // namespace recordwindows
