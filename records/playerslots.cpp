#include "records/playerslots.h"

#include "core/cdata.h"

namespace records {

int FirstSlotOf(const QString& name) {
  for (int i = 1; i <= core::cData::kPlayerSlots; ++i)
    if (core::oData->GetPlayer(i) == name) return i;
  return 0;
}

}  // namespace records
