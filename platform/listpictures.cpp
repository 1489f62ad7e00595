#include "platform/listpictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform {

namespace {

constexpr int kSize = 16;

// A small card standing up in the picture's middle, its corner pip in the suit's colour.
void DrawCard(QPainter& p, QRectF r, const QColor& fill, const QColor& pip) {
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(fill);
  p.drawRoundedRect(r, 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(pip);
  const QPointF c = r.center();
  QPainterPath diamond;
  diamond.moveTo(c.x(), c.y() - 3.5);
  diamond.lineTo(c.x() + 2.5, c.y());
  diamond.lineTo(c.x(), c.y() + 3.5);
  diamond.lineTo(c.x() - 2.5, c.y());
  diamond.closeSubpath();
  p.drawPath(diamond);
}

QPixmap Draw(ListPic picture, int scale) {
  QPixmap pix(kSize * scale, kSize * scale);
  pix.setDevicePixelRatio(scale);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  switch (picture) {
    case ListPic::kMarked:  // the selected game: its card turned towards the player, highlighted
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 214, 64));
      p.drawEllipse(QRectF(1, 1, 14, 14));
      DrawCard(p, QRectF(4.5, 2.5, 7, 11), Qt::white, QColor(200, 0, 0));
      break;
    case ListPic::kPlayer: {  // a player: head and shoulders
      p.setPen(QPen(QColor(20, 50, 110), 1));
      p.setBrush(QColor(70, 120, 200));
      QPainterPath body;
      body.moveTo(2.5, 15.5);
      body.cubicTo(2.5, 9.5, 13.5, 9.5, 13.5, 15.5);
      body.closeSubpath();
      p.drawPath(body);
      p.setBrush(QColor(240, 200, 160));
      p.setPen(QPen(QColor(120, 80, 50), 1));
      p.drawEllipse(QRectF(4.5, 1.5, 7, 7));
      break;
    }
    case ListPic::kFamily:  // a root or a family: a fan of three cards
      p.translate(8, 14);
      for (int i = -1; i <= 1; ++i) {
        p.save();
        p.rotate(i * 22);
        DrawCard(p, QRectF(-3.5, -12.5, 7, 11), i == 0 ? Qt::white : QColor(235, 235, 235),
                 i == 0 ? QColor(200, 0, 0) : QColor(20, 20, 20));
        p.restore();
      }
      break;
    case ListPic::kItem:
    case ListPic::kGame:
      DrawCard(p, QRectF(4.5, 2.5, 7, 11), Qt::white, QColor(20, 20, 20));
      break;
  }
  return pix;
}

}  // namespace

QIcon ListPicture(ListPic picture) {
  QIcon icon;
  icon.addPixmap(Draw(picture, 1));
  icon.addPixmap(Draw(picture, 2));
  return icon;
}

}  // namespace platform
