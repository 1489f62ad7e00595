#include "core/pictures.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace core::pictures {
namespace {

QImage Load(const QString& folder, int id, qreal ratio) {
  if (ratio <= 0) ratio = ScreenRatio();
  const bool twice = ratio > 1;
  QImage img(QString(":/art/%1/%2%3.png").arg(folder).arg(id).arg(twice ? "@2x" : ""));
  if (!img.isNull()) img.setDevicePixelRatio(twice ? 2 : 1);
  return img;
}

}  // namespace

bool IsCardBack(int id) { return std::find(kCardBacks.begin(), kCardBacks.end(), id) != kCardBacks.end(); }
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
QImage BackImage(int id, qreal ratio) { return IsCardBack(id) ? Load("backs", id, ratio) : QImage(); }
QImage TileImage(int id, qreal ratio) { return IsTile(id) ? Load("tiles", id, ratio) : QImage(); }

QSize TileSize(int id) {
  struct Size {
    int id, w, h;
  };
  // The generator makes each tile at these sizes (twice them at 2x).
  static constexpr Size kSizes[] = {
      {1, 128, 128},  {2, 128, 128},  {3, 128, 128},  {4, 128, 128}, {5, 128, 128},  {11, 96, 96},
      {12, 128, 128}, {13, 128, 128}, {21, 80, 80},   {22, 125, 125}, {23, 80, 80},  {24, 80, 80},
      {25, 80, 80},   {31, 128, 128}, {32, 125, 125}, {33, 128, 128}, {34, 96, 96},  {41, 125, 129},
      {42, 100, 100}, {43, 125, 125}, {51, 100, 100}, {52, 100, 100}, {53, 100, 100}, {54, 100, 100},
      {55, 100, 100}, {61, 100, 140}, {62, 180, 120}, {63, 100, 140}, {64, 100, 140}, {65, 125, 125},
      {71, 200, 109}, {72, 96, 96},   {73, 96, 96}};
  for (const Size& s : kSizes)
    if (s.id == id) return QSize(s.w, s.h);
  return QSize();
}

}  // namespace core::pictures
