/*
 * Keeps one lazily built frmData and the parts it owns: dialogs handed straight to the platform,
 * and image lists that cache each decoded picture per ratio. Data builds the instance on its first
 * call. After UnloadData, the next call builds a fresh one with empty caches.
 */
#include "core/frmdata.h"

#include <algorithm>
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

std::optional<QString> CommonDialog::ShowSave(const QString& title, const QString& fileName,
                                              const QString& filter, bool confirmOverwrite) const {
  return platform::ShowSaveDialog({title, fileName, filter, confirmOverwrite});
}

std::optional<std::int32_t> CommonDialog::ShowColor(std::int32_t initial) const {
  const std::optional<QColor> c = platform::ShowColourDialog(ColourFromValue(initial));
  if (!c) return std::nullopt;
  return ValueFromColour(*c);
}

void ImageList::Load(const QString& folder, int first, int last) {
  folder_ = folder;
  first_ = first;
  last_ = last;
  // A negative Count clamps to no slots, and Image then returns null for every index.
  one_.assign(static_cast<std::size_t>(std::max(0, Count())), QPixmap());
  two_.assign(one_.size(), QPixmap());
}

QPixmap ImageList::Image(int i, qreal ratio) const {
  if (i < 1 || i > Count()) return QPixmap();
  if (ratio <= 0) ratio = pictures::ScreenRatio();
  const bool twice = ratio > 1;
  // A ratio of 1.5 uses the 2x cache and decodes at 2. Holders index 1 is picture id 0, since its
  // first is 0.
  QPixmap& slot = (twice ? two_ : one_)[static_cast<std::size_t>(i - 1)];
  if (slot.isNull()) {
    const int id = first_ + i - 1;
    const qreal r = twice ? 2 : 1;
    slot = QPixmap::fromImage(folder_ == "faces" ? pictures::FaceImage(id, r)
                                                 : pictures::HolderImage(id, r));
  }
  return slot;
}

frmData::frmData() {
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
