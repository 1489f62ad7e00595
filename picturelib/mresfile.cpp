#include "picturelib/mresfile.h"

namespace mResFile {

const Resource* FindResource(int Id, const QString& Type) {
  for (const Resource& r : Resources()) {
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
  // The decoder copies into pixels of its own, so the picture outlives the library's bytes.
  QImage decoded;
  if (!decoded.loadFromData(reinterpret_cast<const uchar*>(r->Bytes), r->Size) ||
      decoded.isNull())
    return deckmoor::kFail;
  Picture = std::move(decoded);
  return deckmoor::kOk;
}

}  // namespace mResFile
