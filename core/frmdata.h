#pragma once
// frmData, the hidden resource window (caption "Data", never shown): the image lists of the
// card faces and place-holders, the scratch picture of tiling, and the common dialog. Loaded on
// first use, unloaded at shutdown.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {

// The common dialog cd1: a save-file dialog and a colour dialog (platform's, faked in tests).
class CommonDialog {
 public:
  // The chosen path, or nothing on cancel (the cancel "error").
  std::optional<QString> ShowSave(const QString& title, const QString& fileName,
                                  const QString& filter, bool confirmOverwrite = true) const;
  // The chosen colour value (red + 256 x green + 65536 x blue), or nothing on cancel.
  std::optional<std::int32_t> ShowColor(std::int32_t initial) const;
};

// An image list: pictures indexed from 1, each at 1x and 2x, decoded the first time it is
// asked for at that ratio (a screen needs one ratio, and start-up needs few of them).
class ImageList {
 public:
  ImageList() = default;
  // Folder under :/art/, images first..last mapped to list indexes 1..
  void Load(const QString& folder, int first, int last);
  int Count() const { return last_ - first_ + 1; }
  // Image i (1 to Count) at the ratio (1 or 2; 0: the screen's); null outside.
  QPixmap Image(int i, qreal ratio = 0) const;

 private:
  QString folder_;
  int first_ = 0, last_ = -1;
  mutable std::vector<QPixmap> one_, two_;  // null: not decoded yet
};

class frmData {
 public:
  frmData();
  QString Caption() const { return "Data"; }
  ImageList ilsCards;   // 52 faces: Num + 13 x Suit + 1
  ImageList ilsRight;   // 18 place-holders: number + 1
  QImage picHolder;     // scratch, holds a tile while it is painted
  CommonDialog cd1;
};

// The one frmData, loaded on first use.
frmData& Data();
bool DataLoaded();
void UnloadData();

}  // namespace core
