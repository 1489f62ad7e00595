#pragma once
// The library's pictures: raw resources embedded in the file at build time, each found by its
// type and id and decoded from memory (no temporary file).
#include <QImage>
#include <QString>
#include <cstdint>
#include <span>

#include "picturelib/deckmoor.h"

namespace mResFile {

// One embedded resource: its type, its id and its bytes.
struct Resource {
  const char* Type;
  int Id;
  const char* Bytes;
  std::int32_t Size;
};

// The embedded table; generated at build time from the preview pictures.
std::span<const Resource> Resources();

// The bytes of the resource of that id and type (type compared without regard to case),
// or null when there is none.
const Resource* FindResource(int Id, const QString& Type);

// kOk with the decoded picture, kOk with a null image when there is no such resource,
// kFail (Picture untouched) when its bytes are not a picture.
deckmoor::Status LoadPictureFromRes(int Id, const QString& Type, QImage& Picture);

}  // namespace mResFile
