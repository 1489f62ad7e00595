/*
 * Finds an embedded picture by id and type and decodes it, trying the small GIF reader first and
 * Qt's reader after. FindResource searches the generated table in order. LoadPictureFromRes gives
 * kOk with a null image when there is no such resource, and kFail when the bytes cannot be read.
 */
#include "picturelib/mresfile.h"

#include "picturelib/gifdecoder.h"

namespace mResFile {

const Resource* FindResource(int Id, const QString& Type) {
  for (const Resource& r : Resources()) {
    // The first entry that matches wins.
    if (r.Id == Id && Type.compare(QLatin1StringView(r.Type), Qt::CaseInsensitive) == 0)
      return &r;
  }
  return nullptr;
}

deckmoor::Status LoadPictureFromRes(int Id, const QString& Type, QImage& Picture) {
  const Resource* r = FindResource(Id, Type);
  if (!r) {
    Picture = QImage();
    return deckmoor::kOk;
  }
  // Both readers decode into pixels of their own, so the picture outlives the library's bytes.
  const auto* bytes = reinterpret_cast<const uchar*>(r->Bytes);
  QImage decoded;
  // The size checks come before either reader allocates anything.
  if (r->Size <= 0 || !GifSizeFits(bytes, std::size_t(r->Size))) return deckmoor::kFail;
  if (!DecodeSimpleGif(bytes, std::size_t(r->Size), decoded) &&
      (!decoded.loadFromData(bytes, r->Size) || decoded.isNull()))
    return deckmoor::kFail;
  Picture = std::move(decoded);
  return deckmoor::kOk;
}

}  // namespace mResFile
