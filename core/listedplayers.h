#pragma once
// The one walk over the stored players, for every list, choice, load and report: the non-empty
// slots 1 to 20 in order, each name once.
#include <QStringList>

namespace core {

QStringList ListedPlayers();

}  // namespace core
