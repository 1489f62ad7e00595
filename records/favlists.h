#pragma once
// What the two favourites windows share: the message the favourites file's reading left, and
// the numbers of one game as list rows.
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace records {

// Shows, once in the run, what reading "fav.dat" met; titled ProdName.
void ShowFavProblems();

// Empties `list` and adds one row per stored favourite of gName (exact case, file order,
// duplicates kept), each with the picture of a selected game; returns the rows.
QList<QTreeWidgetItem*> FillFavNumbers(QTreeWidget& list, const QString& gName);

// A one-column list with a heading, as the favourites windows show their games and numbers.
QTreeWidget* NewFavList(QWidget* parent, const QString& heading);

}  // namespace records
