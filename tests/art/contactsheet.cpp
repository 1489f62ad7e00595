// A manual tool, not a test: draws every embedded picture on one sheet (faces in image order,
// backs and tiles labelled by id, place-holders, and the two 1007 gradients) at ratio 1 or 2.
// Usage: deckmoor_contactsheet OUT.png [RATIO [X Y W H]]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "art/artresources.h"
#include "core/bgsurface.h"
#include "core/mgen1.h"
#include "core/pictures.h"
#include "platform/twips.h"

namespace {

QImage Load(QString path, int ratio) {
  path.replace(".png", ratio == 2 ? "@2x.rgba" : ".rgba");
  QImage img = core::pictures::ReadPicture(path);
  img.setDevicePixelRatio(ratio);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  art::InitResources();
  const QString out = argc > 1 ? argv[1] : "contactsheet.png";
  const int ratio = argc > 2 ? std::atoi(argv[2]) : 1;
  const int W = 1400, H = 1520;
  QImage sheet(W * ratio, H * ratio, QImage::Format_RGB32);
  sheet.setDevicePixelRatio(ratio);
  sheet.fill(QColor(60, 64, 70));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::white);
  QFont f("DejaVu Sans");
  f.setPixelSize(11);
  p.setFont(f);
  int y = 10;
  // Faces: four rows of 13.
  for (int s = 0; s < 4; ++s) {
    for (int n = 0; n < 13; ++n)
      p.drawImage(QPointF(10 + n * 76, y), Load(QString(":/art/faces/%1.png").arg(n + 13 * s + 1), ratio));
    y += 100;
  }
  // Backs with ids.
  const int backs[] = {501, 502, 503, 511, 512, 521, 522, 523, 531, 532, 533, 541, 542, 543, 544, 545};
  for (int i = 0; i < 16; ++i) {
    const int x = 10 + (i % 16) * 80;
    p.drawImage(QPointF(x, y), Load(QString(":/art/backs/%1.png").arg(backs[i]), ratio));
    p.drawText(QPointF(x + 20, y + 110), QString::number(backs[i]));
  }
  y += 118;
  // Place-holders.
  for (int i = 0; i < 18; ++i) {
    const int x = 10 + i * 76;
    p.fillRect(QRectF(x - 2, y - 2, 75, 100), i % 2 ? QColor(0, 100, 0) : QColor(24, 64, 156));
    p.drawImage(QPointF(x, y), Load(QString(":/art/holders/%1.png").arg(i), ratio));
    p.drawText(QPointF(x + 28, y + 110), QString::number(i));
  }
  y += 118;
  // Tiles, each shown as 2 x 2 copies to show the joins.
  const int tiles[] = {1, 2, 3, 4, 5, 11, 12, 13, 21, 22, 23, 24, 25, 31, 32, 33, 34,
                       41, 42, 43, 51, 52, 53, 54, 55, 61, 62, 63, 64, 65, 71, 72, 73};
  int x = 10, rowH = 0;
  for (int id : tiles) {
    const QImage t = Load(QString(":/art/tiles/%1.png").arg(id), ratio);
    const QSizeF s = t.deviceIndependentSize() * 0.6;
    const QSizeF cell(std::min(s.width() * 2, 160.0), std::min(s.height() * 2, 160.0));
    if (x + cell.width() > W - 10) {
      x = 10;
      y += rowH + 18;
      rowH = 0;
    }
    p.save();
    p.setClipRect(QRectF(QPointF(x, y), cell));
    p.translate(x, y);
    p.scale(0.6, 0.6);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) p.drawImage(QPointF(i * t.deviceIndependentSize().width(), j * t.deviceIndependentSize().height()), t);
    p.restore();
    p.drawText(QPointF(x, y + cell.height() + 13), QString::number(id));
    x += static_cast<int>(cell.width()) + 10;
    rowH = std::max(rowH, static_cast<int>(cell.height()));
  }
  y += rowH + 24;
  // The default background, faded and flat.
  for (int fade : {1, 0}) {
    core::ImageSurface surf(QSize(300 * platform::kTwipsPerPixel, 200 * platform::kTwipsPerPixel), ratio);
    core::mGen1::GradientFill(surf, 0 + 256 * 100, static_cast<std::int16_t>(fade));
    p.drawImage(QPointF(10 + (1 - fade) * 320, y), surf.BackingImage());
    p.drawText(QPointF(10 + (1 - fade) * 320, y + 215), fade ? "1007 fade" : "1007 flat");
  }
  p.end();
  // Optional crop in logical pixels: X Y W H, to look at details at full size.
  if (argc > 6)
    sheet = sheet.copy(std::atoi(argv[3]) * ratio, std::atoi(argv[4]) * ratio, std::atoi(argv[5]) * ratio,
                       std::atoi(argv[6]) * ratio);
  return sheet.save(out) ? 0 : 1;
}
