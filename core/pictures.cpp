/*
 * Decodes the embedded pictures from a raw pixel format held in Qt resources and keeps each
 * decoded image in a process-wide cache keyed by resource path. Every image getter checks that its
 * id belongs to its kind, then goes through Load, which picks the 1x or 2x file from the requested
 * or screen ratio, looks in the cache under a mutex and decodes on a miss. ForgetDecoded empties
 * the cache so the next request decodes again.
 */
#include "core/pictures.h"

#include <QGuiApplication>
#include <QResource>
#include <cstring>
#include <QScreen>
#include <algorithm>
#include <map>
#include <mutex>

namespace core::pictures {
namespace {

// Decoded pictures by path. A QImage handed out shares the decoded pixels until its holder
// paints on it, so every caller still gets a picture of its own.
struct Cache {
  std::mutex lock;
  std::map<QString, QImage> images;
};
Cache& TheCache() {
  static Cache c;
  return c;
}

QString PathOf(const QString& folder, int id, bool twice) {
  return QString(":/art/%1/%2%3.rgba").arg(folder).arg(id).arg(twice ? "@2x" : "");
}

QImage Decode(const QString& path, bool twice) {
  QImage img = ReadPicture(path);
  // The 2x file is marked with ratio 2, so it paints at its logical size.
  if (!img.isNull()) img.setDevicePixelRatio(twice ? 2 : 1);
  return img;
}

QImage Load(const QString& folder, int id, qreal ratio) {
  if (ratio <= 0) ratio = ScreenRatio();
  // Any ratio above 1 takes the 2x file, so 1.5 and 3 both get 2x pictures.
  const bool twice = ratio > 1;
  const QString path = PathOf(folder, id, twice);
  Cache& c = TheCache();
  {
    std::lock_guard<std::mutex> hold(c.lock);
    auto it = c.images.find(path);
    if (it != c.images.end()) return it->second;
  }
  // Decoding runs outside the lock; if two threads miss on the same path, both decode and emplace
  // keeps the first entry. A failed decode is cached as a null image too.
  QImage img = Decode(path, twice);
  std::lock_guard<std::mutex> hold(c.lock);
  c.images.emplace(path, img);
  return img;
}

}  // namespace

QImage ReadPicture(const QString& path) {
  const QResource res(path);
  // data() is read as raw bytes, so a compressed resource is refused.
  if (!res.isValid() || res.compressionAlgorithm() != QResource::NoCompression) return QImage();
  const uchar* data = res.data();
  const qint64 size = res.size();
  constexpr qint64 kHeader = 16;
  if (!data || size < kHeader) return QImage();
  // The 8-byte tag chooses premultiplied alpha or opaque RGB32; width and height follow as
  // little-endian 32-bit values at offsets 8 and 12.
  const bool alpha = std::memcmp(data, "DMRGBA01", 8) == 0;
  if (!alpha && std::memcmp(data, "DMRGBX01", 8) != 0) return QImage();
  auto le32 = [data](int at) {
    return static_cast<quint32>(data[at]) | (static_cast<quint32>(data[at + 1]) << 8) |
           (static_cast<quint32>(data[at + 2]) << 16) | (static_cast<quint32>(data[at + 3]) << 24);
  };
  const quint32 w = le32(8), h = le32(12);
  // The size must match the header plus 4 bytes per pixel exactly; the 4096 limit keeps both
  // dimensions within int.
  if (w == 0 || h == 0 || w > 4096 || h > 4096 || size != kHeader + static_cast<qint64>(w) * h * 4)
    return QImage();
  QImage img(static_cast<int>(w), static_cast<int>(h),
             alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  for (quint32 y = 0; y < h; ++y) {
    const uchar* row = data + kHeader + static_cast<qint64>(y) * w * 4;
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(static_cast<int>(y)));
    for (quint32 x = 0; x < w; ++x, row += 4)
      line[x] = static_cast<QRgb>(row[0]) | (static_cast<QRgb>(row[1]) << 8) |
                (static_cast<QRgb>(row[2]) << 16) | (static_cast<QRgb>(row[3]) << 24);
  }
  return img;
}

void ForgetDecoded() {
  Cache& c = TheCache();
  std::lock_guard<std::mutex> hold(c.lock);
  c.images.clear();
}

bool IsCardBack(int id) {
  return std::find(kCardBacks.begin(), kCardBacks.end(), id) != kCardBacks.end();
}
bool IsTile(int id) { return std::find(kTiles.begin(), kTiles.end(), id) != kTiles.end(); }

qreal ScreenRatio() {
  if (!qGuiApp) return 1;
  for (const QScreen* s : QGuiApplication::screens())
    if (s->devicePixelRatio() > 1) return 2;
  return 1;
}

QImage FaceImage(int image, qreal ratio) {
  return image >= 1 && image <= 52 ? Load("faces", image, ratio) : QImage();
}
QImage HolderImage(int number, qreal ratio) {
  return number >= 0 && number <= 17 ? Load("holders", number, ratio) : QImage();
}
QImage BackImage(int id, qreal ratio) {
  return IsCardBack(id) ? Load("backs", id, ratio) : QImage();
}
QImage TileImage(int id, qreal ratio) { return IsTile(id) ? Load("tiles", id, ratio) : QImage(); }

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage img = ReadPicture(QStringLiteral(":/art/icons/%1.rgba").arg(size));
    // Sizes whose picture is missing or damaged are skipped.
    if (!img.isNull()) icon.addPixmap(QPixmap::fromImage(img));
  }
  return icon;
}

QSize TileSize(int id) {
  struct Size {
    int id, w, h;
  };
  // The generator makes each tile at these sizes (twice them at 2x).
  static constexpr Size kSizes[] = {
      {1, 128, 128},  {2, 128, 128},  {3, 128, 128},  {4, 128, 128},  {5, 128, 128},
      {11, 96, 96},   {12, 128, 128}, {13, 128, 128}, {21, 80, 80},   {22, 125, 125},
      {23, 80, 80},   {24, 80, 80},   {25, 80, 80},   {31, 128, 128}, {32, 125, 125},
      {33, 128, 128}, {34, 96, 96},   {41, 125, 129}, {42, 100, 100}, {43, 125, 125},
      {51, 100, 100}, {52, 100, 100}, {53, 100, 100}, {54, 100, 100}, {55, 100, 100},
      {61, 100, 140}, {62, 180, 120}, {63, 100, 140}, {64, 100, 140}, {65, 125, 125},
      {71, 200, 109}, {72, 96, 96},   {73, 96, 96}};
  for (const Size& s : kSizes)
    if (s.id == id) return QSize(s.w, s.h);
  return QSize();
}

}  // namespace core::pictures
