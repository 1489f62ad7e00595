/*
 * Gathers the stored player names from slots 1 to cData::kPlayerSlots in slot order, skipping
 * empty slots and any name already taken.
 */
#include "core/listedplayers.h"

#include "core/cdata.h"

namespace core {

QStringList ListedPlayers() {
  QStringList names;
  for (int i = 1; i <= cData::kPlayerSlots; ++i) {
    const QString name = oData->GetPlayer(i);
    if (!name.isEmpty() && !names.contains(name)) names << name;
  }
  return names;
}

}  // namespace core
