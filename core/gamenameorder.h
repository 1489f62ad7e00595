#pragma once
// The one order of game names in every list: case-insensitive and the same under every locale;
// names differing only in case keep a fixed order.
#include <QString>

namespace core {

bool GameNameLess(const QString& a, const QString& b);

}  // namespace core
