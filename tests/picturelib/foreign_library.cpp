// Test doubles of other libraries under our file name: one that reports other ids
// (FOREIGN_IDS), one that is ours by its ids but makes no object (otherwise).
#include <cstdint>

#include "picturelib/deckmoor.h"

namespace {
#ifdef FOREIGN_IDS
constexpr char kClass[] = "{00000000-0000-0000-0000-000000000001}";
#else
constexpr char kClass[] = "{77E31DA7-DCBB-419C-9A48-8A20098489BA}";
#endif
constexpr deckmoor_Identity kIdentity{deckmoor::kTypeLibName, deckmoor::kTypeLibId,   1, 0, 1033,
                                      kClass,                 deckmoor::kInterfaceId, "1.0.0.0",
                                      "1.00"};
}  // namespace

extern "C" __attribute__((visibility("default"))) const deckmoor_Identity* deckmoor_GetIdentity() {
  return &kIdentity;
}
extern "C" __attribute__((visibility("default"))) std::int32_t deckmoor_GetClassObject(
    const char*, const char*, void** object) {
  *object = nullptr;
  return deckmoor::kNoClass;
}
extern "C" __attribute__((visibility("default"))) std::int32_t deckmoor_CanUnloadNow() { return 1; }
