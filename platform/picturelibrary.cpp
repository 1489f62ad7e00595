/*
 * Opens the picture library by an absolute path, checks that it exports the three entry points and
 * reports the expected ids, and asks it for one cMain object that the returned PictureLibrary
 * holds until destroyed. Each failed step gives a null pointer with its reason, unloading the file
 * first when the library allows it. The path comes from a test's override, else from the first
 * private library folder that holds the file. GetPic wraps the object's call and tells a null
 * picture apart from a failed call.
 */
#include "platform/picturelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstring>

#include "picturelib/deckmoor.h"
#include "platform/installlayout.h"

namespace platform {
namespace {

QString& PathOverride() {
  static QString path;
  return path;
}

// A null on either side counts as different, so a missing id string never matches.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

bool IsOurs(const deckmoor_Identity* id) {
  return id && Same(id->TypeLibName, deckmoor::kTypeLibName) &&
         Same(id->TypeLibId, deckmoor::kTypeLibId) && id->TypeLibMajor == deckmoor::kTypeLibMajor &&
         id->TypeLibMinor == deckmoor::kTypeLibMinor && Same(id->ClassId, deckmoor::kClassId) &&
         Same(id->InterfaceId, deckmoor::kInterfaceId);
}

std::unique_ptr<PictureLibrary> Refuse(PictureLibraryError reason, PictureLibraryError* why) {
  if (why) *why = reason;
  return nullptr;
}

}  // namespace

QString PictureLibraryPath() {
  if (!PathOverride().isEmpty()) return PathOverride();
  const QString name = QString::fromLatin1(deckmoor::kLibraryFileName);
  const QStringList folders = PrivateLibraryFolders();
  const QString found = FirstWithFile(folders, name);
  if (!found.isEmpty()) return QDir(found).filePath(name);
  // When no folder has the file, the path still names where it would be; with no folders at all it
  // is the bare name, which OpenFile then refuses as not absolute.
  return folders.isEmpty() ? name : QDir(folders.first()).filePath(name);
}

void SetPictureLibraryPath(const QString& path) { PathOverride() = path; }

std::unique_ptr<PictureLibrary> PictureLibrary::Open(PictureLibraryError* why) {
  return OpenFile(PictureLibraryPath(), why);
}

std::unique_ptr<PictureLibrary> PictureLibrary::OpenFile(const QString& path,
                                                         PictureLibraryError* why) {
  // QLibrary would try other names and the search path for a name it cannot find; only the
  // exact file is ours to load.
  const QFileInfo info(path);
  if (!info.isAbsolute() || !info.isFile()) return Refuse(PictureLibraryError::Missing, why);

  auto file = std::make_unique<QLibrary>(info.absoluteFilePath());
  if (!file->load()) return Refuse(PictureLibraryError::NotALibrary, why);
  auto identity = reinterpret_cast<deckmoor_GetIdentityFn>(
      file->resolve(deckmoor::kGetIdentityEntry));
  auto getObject = reinterpret_cast<deckmoor_GetClassObjectFn>(
      file->resolve(deckmoor::kGetClassObjectEntry));
  auto canUnload = reinterpret_cast<deckmoor_CanUnloadNowFn>(
      file->resolve(deckmoor::kCanUnloadNowEntry));
  PictureLibraryError reason = PictureLibraryError::None;
  void* made = nullptr;
  if (!identity || !getObject || !canUnload) {
    reason = PictureLibraryError::NoEntryPoint;
  } else if (!IsOurs(identity())) {
    reason = PictureLibraryError::OtherIds;
  } else if (getObject(deckmoor::kClassId, deckmoor::kInterfaceId, &made) != deckmoor::kOk ||
             !made) {
    reason = PictureLibraryError::NoObject;
  }
  if (reason != PictureLibraryError::None) {
    // With no canUnload entry the file is unloaded at once; otherwise it is unloaded only when the
    // library says it may be.
    if (!canUnload || canUnload()) file->unload();
    return Refuse(reason, why);
  }
  if (why) *why = PictureLibraryError::None;
  return std::unique_ptr<PictureLibrary>(
      new PictureLibrary(std::move(file), static_cast<deckmoor::_cMain*>(made)));
}

PictureLibrary::PictureLibrary(std::unique_ptr<QLibrary> file, deckmoor::_cMain* object)
    : file_(std::move(file)), object_(object) {}

PictureLibrary::~PictureLibrary() {
  // The object is released before asking whether the file can unload, since the library may still
  // count it as in use until then.
  object_->Release();
  auto canUnload = reinterpret_cast<deckmoor_CanUnloadNowFn>(
      file_->resolve(deckmoor::kCanUnloadNowEntry));
  if (canUnload && canUnload()) file_->unload();
}

PictureOutcome PictureLibrary::GetPic(std::int16_t& GameID, QImage& Picture) const {
  QImage got;
  // On failure Picture is untouched, because the call wrote only into the local.
  if (object_->GetPic(GameID, got) != deckmoor::kOk) return PictureOutcome::Failure;
  const bool none = got.isNull();
  Picture = std::move(got);
  return none ? PictureOutcome::NoPicture : PictureOutcome::Picture;
}

}  // namespace platform
