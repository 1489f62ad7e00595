#include "core/frmdata.h"

#include <memory>

#include "core/mgen1.h"
#include "core/pictures.h"
#include "platform/commondialog.h"

namespace core {
namespace {

std::unique_ptr<frmData>& Instance() {
  static std::unique_ptr<frmData> f;
  return f;
}

}  // namespace

std::optional<QString> CommonDialog::ShowSave(const QString& title, const QString& fileName, const QString& filter,
                                              bool confirmOverwrite) const {
  return platform::ShowSaveDialog({title, fileName, filter, confirmOverwrite});
}

std::optional<std::int32_t> CommonDialog::ShowColor(std::int32_t initial) const {
  const std::optional<QColor> c = platform::ShowColourDialog(ColourFromValue(initial));
  if (!c) return std::nullopt;
  return ValueFromColour(*c);
}

void ImageList::Load(const QString& folder, int first, int last) {
  one_.clear();
  two_.clear();
  for (int id = first; id <= last; ++id) {
    const bool faces = folder == "faces";
    one_.push_back(QPixmap::fromImage(faces ? pictures::FaceImage(id, 1) : pictures::HolderImage(id, 1)));
    two_.push_back(QPixmap::fromImage(faces ? pictures::FaceImage(id, 2) : pictures::HolderImage(id, 2)));
  }
}

QPixmap ImageList::Image(int i, qreal ratio) const {
  if (i < 1 || i > Count()) return QPixmap();
  if (ratio <= 0) ratio = pictures::ScreenRatio();
  return (ratio > 1 ? two_ : one_)[static_cast<std::size_t>(i - 1)];
}

frmData::frmData() {
  pictures::Preload();
  ilsCards.Load("faces", 1, 52);
  ilsRight.Load("holders", 0, 17);
}

frmData& Data() {
  if (!Instance()) Instance() = std::make_unique<frmData>();
  return *Instance();
}

bool DataLoaded() { return Instance() != nullptr; }
void UnloadData() { Instance().reset(); }

}  // namespace core
