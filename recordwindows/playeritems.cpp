/*
 * Adds players to picture combos, showing each name's one-line text and keeping the full name as
 * item data.
 */
#include "recordwindows/playeritems.h"

#include <QComboBox>
#include <QIcon>

#include "core/onelinetext.h"

namespace recordwindows {

void AddPlayerItem(QComboBox& combo, const QIcon& picture, const QString& name) {
  combo.addItem(picture, core::OneLineText(name), name);
}

int PlayerItemOf(const QComboBox& combo, const QString& name) {
  // An exact, case-sensitive match on the data, so names that differ only in case stay distinct.
  return combo.findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

}  // namespace recordwindows
