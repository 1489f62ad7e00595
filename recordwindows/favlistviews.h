#pragma once
// The lists the two favourites windows show, dressed alike.
#include <QString>

class QTreeView;
class QTreeWidget;
class QWidget;

namespace records {
class FavNumbersModel;
}  // namespace records

namespace recordwindows {

// A one-column list with a heading, as the favourites windows show their games.
QTreeWidget* NewFavList(QWidget* parent, const QString& heading);
// The "Game Number" list over its own model.
QTreeView* NewFavNumbersList(QWidget* parent, records::FavNumbersModel* model);

}  // namespace recordwindows
