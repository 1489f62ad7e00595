#pragma once
// The players in the records windows' picture combos: each shown on its one line, the stored
// name kept as the item's data, which the windows ask the store by.
class QComboBox;
class QIcon;
class QString;

namespace recordwindows {

void AddPlayerItem(QComboBox& combo, const QIcon& picture, const QString& name);
// The item of the stored `name`; -1 when it has none.
int PlayerItemOf(const QComboBox& combo, const QString& name);

}  // namespace recordwindows
