#pragma once
// The players in the windows' lists and combos: each shown on its one line (OneLineText), the
// stored name kept as the item's data under kPlayerRole, which choices and look-ups use. The
// combo is a template argument (QComboBox), so the headless core names no widget.
#include <QString>
#include <QVariant>

#include "core/onelinetext.h"

class QIcon;

namespace core {

inline constexpr int kPlayerRole = Qt::UserRole;

template <class Combo>
void AddPlayerItem(Combo& combo, const QIcon& picture, const QString& name) {
  combo.addItem(picture, OneLineText(name), name);
}

// The item of the stored `name`; -1 when it has none.
template <class Combo>
int PlayerItemOf(const Combo& combo, const QString& name) {
  return combo.findData(name, kPlayerRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The stored name of an item (a combo's index, or a list item itself).
template <class Combo>
QString PlayerOfItem(const Combo& combo, int index) {
  return combo.itemData(index, kPlayerRole).toString();
}
template <class Item>
QString PlayerOfItem(const Item& item) {
  return item.data(kPlayerRole).toString();
}

}  // namespace core
