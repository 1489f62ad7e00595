#pragma once
// The player slots as the players window and the name input change them.
#include <QString>

namespace records {

// The first slot, 1 to 20, holding exactly `name` (an empty name: the first free slot); 0
// when there is none.
int FirstSlotOf(const QString& name);

}  // namespace records
