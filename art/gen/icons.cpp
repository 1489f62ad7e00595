// The application icon: two fanned cards, a spade and a heart.
#include <QLinearGradient>
#include <QPainter>

#include "art/gen/common.h"

namespace artgen {

// Each size is drawn in a 64-unit space scaled to fit. For example 16 gives a scale of 0.25.
int RunIcons(const QString& outDir) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
      QPainter p(&img);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(size / 64.0, size / 64.0);
      // Each card turns about (32, 58), near the bottom centre, so the two cards fan out from one
      // pivot. The rectangle stands above that pivot, from y -50 to -6.
      auto card = [&](double angle, int suit, const QColor& back) {
        p.save();
        p.translate(32, 58);
        p.rotate(angle);
        const QRectF r(-16, -50, 32, 44);
        // Below 32 pixels the pen is thicker, so the edge survives the shrink: at 16, 2.5 units
        // come to about 0.6 pixel.
        p.setPen(QPen(QColor(30, 30, 30), size < 32 ? 2.5 : 1.5));
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, back);
        p.setBrush(g);
        p.drawRoundedRect(r, 4, 4);
        QTransform t;
        t.translate(0, -28);
        t.scale(22, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(SuitIsRed(suit) ? QColor(200, 20, 30) : QColor(20, 20, 30));
        p.drawPath(t.map(SuitPath(suit)));
        p.restore();
      };
      // The spade card, tilted left, is drawn first; the heart card, tilted right, lies over it.
      card(-16, 1, QColor(225, 230, 240));
      card(14, 0, QColor(245, 232, 220));
    }
    // The PNG is converted to straight ARGB32, while the raw copy is saved from the premultiplied
    // image as it is.
    SavePng(img.convertToFormat(QImage::Format_ARGB32), outDir + "/" + QString::number(size) + ".png",
            "icon " + QString::number(size));
    // The program's own windows read the raw copy: no decoding, no image plugins at start-up.
    SaveRaw(img, outDir + "/" + QString::number(size) + ".rgba", "icon " + QString::number(size));
  }
  return 0;
}

}  // namespace artgen
