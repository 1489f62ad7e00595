// The library's one class and its entry points. cMain keeps no state: every call reads one
// embedded picture; the only figure the library keeps is how many objects are alive, which the
// unload query needs.
#include <QString>
#include <atomic>
#include <cstring>
#include <new>

#include "picturelib/deckmoor.h"
#include "picturelib/mresfile.h"

#if defined(__GNUC__)
// Under GCC or Clang the entry points get default visibility, so the loader finds them by name
// even when the rest of the library is built hidden; extern "C" keeps the names unmangled.
#define DECKMOOR_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define DECKMOOR_EXPORT extern "C"
#endif

namespace {

// Counts the cMain objects alive: the constructor raises it, the destructor lowers it, and
// deckmoor_CanUnloadNow reads it. It is atomic because objects may live on different threads.
std::atomic<int> liveObjects{0};

class cMain final : public deckmoor::_cMain {
 public:
  cMain() { ++liveObjects; }
  ~cMain() { --liveObjects; }

  // The _cMain destructor is protected, so a caller cannot delete through the interface; Release
  // is how an object ends and how liveObjects goes down.
  void Release() noexcept override { delete this; }

  // No exception may cross the C boundary: running out of memory becomes kOutOfMemory and any
  // other throw becomes kFail.
  deckmoor::Status GetPic(std::int16_t& GameID, QImage& Picture) noexcept override {
    try {
      return mResFile::LoadPictureFromRes(GameID, QString::fromLatin1(deckmoor::kPictureType),
                                          Picture);
    } catch (const std::bad_alloc&) {
      return deckmoor::kOutOfMemory;
    } catch (...) {
      return deckmoor::kFail;
    }
  }
};

constexpr deckmoor_Identity kIdentity{
    deckmoor::kTypeLibName, deckmoor::kTypeLibId,    deckmoor::kTypeLibMajor,
    deckmoor::kTypeLibMinor, deckmoor::kTypeLibLocale, deckmoor::kClassId,
    deckmoor::kInterfaceId,  deckmoor::kFileVersion,   deckmoor::kVersionText};

}  // namespace

DECKMOOR_EXPORT const deckmoor_Identity* deckmoor_GetIdentity() { return &kIdentity; }

// A null Object gets kFail with nothing written. Otherwise *Object is cleared first, so every
// failure leaves it null. The class id is checked before the interface id.
DECKMOOR_EXPORT std::int32_t deckmoor_GetClassObject(const char* ClassId, const char* InterfaceId,
                                                     void** Object) {
  if (!Object) return deckmoor::kFail;
  *Object = nullptr;
  if (!ClassId || std::strcmp(ClassId, deckmoor::kClassId) != 0) return deckmoor::kNoClass;
  if (!InterfaceId || std::strcmp(InterfaceId, deckmoor::kInterfaceId) != 0)
    return deckmoor::kNoInterface;
  // The nothrow form turns a failed allocation into kOutOfMemory instead of a throw out of extern
  // "C" code.
  deckmoor::_cMain* made = new (std::nothrow) cMain;
  if (!made) return deckmoor::kOutOfMemory;
  *Object = made;
  return deckmoor::kOk;
}

DECKMOOR_EXPORT std::int32_t deckmoor_CanUnloadNow() { return liveObjects.load() == 0 ? 1 : 0; }
