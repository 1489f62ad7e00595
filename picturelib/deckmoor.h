#pragma once
// The binary interface of the picture library, header-only, shared by the library and the
// program's loader. The program binds by these ids, never by a search path or a name:
// a library file that reports other ids is not ours.
#include <QImage>
#include <cstdint>

namespace deckmoor {

// Identity of the library, version 1.0.
inline constexpr char kTypeLibName[] = "Deckmoor";
inline constexpr char kTypeLibId[] = "{A2C36A59-8D4F-4962-86BC-5AFED2B96604}";
inline constexpr std::uint16_t kTypeLibMajor = 1;
inline constexpr std::uint16_t kTypeLibMinor = 0;
inline constexpr std::uint16_t kTypeLibLocale = 1033;
inline constexpr char kClassId[] = "{77E31DA7-DCBB-419C-9A48-8A20098489BA}";          // cMain
inline constexpr char kInterfaceId[] = "{0258B8A1-765C-4CA0-9D1B-2A5E5AF88DDD}";      // _cMain
// GetPic's dispatch id, kept for the record: callers bind by the method table, never by dispatch.
inline constexpr std::int32_t kGetPicDispatchId = 0x60030000;
inline constexpr char kFileVersion[] = "1.0.0.0";
inline constexpr char kVersionText[] = "1.00";

// The file the program looks for in its own folder.
inline constexpr char kLibraryFileName[] = "libdeckmoor.so";

// The resource type the pictures are stored under; asked for without regard to case.
inline constexpr char kPictureType[] = "Custom";

// Status of a call, zero for success.
enum Status : std::int32_t {
  kOk = 0,
  kFail = 1,            // the call failed (for GetPic: the stored bytes are not a picture)
  kNoClass = 2,         // the library serves no class of that id
  kNoInterface = 3,     // the class has no interface of that id
  kOutOfMemory = 4,
};

// The default interface of cMain. Called through its table of methods: Release first, then
// GetPic, the one method; keep this order. Objects are used on the thread that made them.
class _cMain {
 public:
  // Ends the object; the pointer is dead afterwards.
  virtual void Release() noexcept = 0;
  // The preview of the game with that id. kOk with a picture (owning its pixels, so it
  // outlives the library), kOk with a null image when the library holds none for the id,
  // kFail when the stored bytes cannot be read as a picture (Picture is then left alone).
  // GameID is read only; it is a reference because callers bind by this signature.
  virtual Status GetPic(std::int16_t& GameID, QImage& Picture) noexcept = 0;

 protected:
  ~_cMain() = default;
};

}  // namespace deckmoor

extern "C" {

// What the library file says it is; the loader compares every field with the constants above.
struct deckmoor_Identity {
  const char* TypeLibName;
  const char* TypeLibId;
  std::uint16_t TypeLibMajor;
  std::uint16_t TypeLibMinor;
  std::uint16_t TypeLibLocale;
  const char* ClassId;
  const char* InterfaceId;
  const char* FileVersion;
  const char* VersionText;
};

// The entry points of the library file, found by these names.
using deckmoor_GetIdentityFn = const deckmoor_Identity* (*)();
// Creates an object of the class and hands out the asked interface in *Object.
using deckmoor_GetClassObjectFn = std::int32_t (*)(const char* ClassId, const char* InterfaceId,
                                                   void** Object);
// Non-zero when no object of the library is alive, so the file may be unloaded.
using deckmoor_CanUnloadNowFn = std::int32_t (*)();
}

namespace deckmoor {
inline constexpr char kGetIdentityEntry[] = "deckmoor_GetIdentity";
inline constexpr char kGetClassObjectEntry[] = "deckmoor_GetClassObject";
inline constexpr char kCanUnloadNowEntry[] = "deckmoor_CanUnloadNow";
}  // namespace deckmoor
