// The texts of a list row, column by column, as the windows' tests compare them.
#pragma once

#include <QStringList>
#include <QTreeWidgetItem>

inline QStringList RowTexts(QTreeWidgetItem* row) {
  QStringList texts;
  for (int c = 0; c < row->columnCount(); ++c) texts << row->text(c);
  return texts;
}
