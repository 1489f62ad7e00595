/*
 * Draws the three brand pictures into transparent pixmaps sized for the device pixel ratio.
 * BrandPicture makes the canvas, turns on smooth rendering and hands the painter to one drawer,
 * which paints in logical units. The emblem and the card faces come from the embedded art; when an
 * image is missing, a plain drawn shape takes its place. The word mark is text turned into a path
 * and scaled to fit.
 */
#include "startup/frmsplash_art.h"

#include "core/pictures.h"
#include "platform/dialogframe.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace startup {

namespace pictures = core::pictures;

namespace {

QPixmap Canvas(QSizeF logical, qreal dpr) {
  // Rounded to device pixels and at least 1x1, so an empty size still gives a valid pixmap; for
  // example, 100x50 at a ratio of 1.5 gives 150x75.
  QPixmap pm(qMax(1, qRound(logical.width() * dpr)), qMax(1, qRound(logical.height() * dpr)));
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  return pm;
}

QPixmap Face(int index, qreal dpr) { return QPixmap::fromImage(pictures::FaceImage(index, dpr)); }

void DrawEmblem(QPainter& p, QSizeF s) {
  const QPixmap icon = QPixmap::fromImage(pictures::ReadPicture(QStringLiteral(":/art/icons/256.rgba")));
  const qreal side = qMin(s.width(), s.height());
  // The largest centred square, so a non-square area does not distort the picture.
  const QRectF r((s.width() - side) / 2, (s.height() - side) / 2, side, side);
  if (!icon.isNull()) {
    p.drawPixmap(r, icon, QRectF(icon.rect()));
    return;
  }
  p.setBrush(QColor(0, 100, 0));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(r.adjusted(side * .1, side * .1, -side * .1, -side * .1), side * .08, side * .08);
}

void DrawWords(QPainter& p, QSizeF s) {
  QFont f = platform::Tahoma(8.25, true);
  f.setPixelSize(qRound(s.height() * 0.72));
  QPainterPath path;
  path.addText(0, 0, f, QStringLiteral("Deckmoor 2004"));
  const QRectF b = path.boundingRect();
  // This scale fits the text's bounds in both directions with a 4% margin; the translations then
  // put the bounds' centre at the area's centre.
  const qreal k = qMin(s.width() / b.width(), s.height() / b.height()) * 0.96;
  p.translate(s.width() / 2, s.height() / 2);
  p.scale(k, k);
  p.translate(-b.center());
  // The pen width is divided by k so the outline stays 1.2 units wide after scaling.
  p.setPen(QPen(QColor(120, 24, 14), 1.2 / k));
  p.setBrush(QColor(206, 48, 30));
  p.drawPath(path);
}

void DrawFan(QPainter& p, QSizeF s, qreal dpr) {
  // Two Aces, fanned around a point below their centre, like a hand of cards.
  const QPixmap cards[2] = {Face(14, dpr), Face(1, dpr)};
  // For an area 100 high, each card is 86 high and about 63.6 wide.
  const qreal h = s.height() * 0.86;
  const qreal w = h * 71.0 / 96.0;
  const qreal angles[2] = {-14, 12};
  for (int i = 0; i < 2; ++i) {
    p.save();
    // Both cards turn about the same point near the bottom centre. Each rectangle reaches 95% of
    // its height up from there, so the rotation fans the tops apart.
    p.translate(s.width() / 2, s.height() * 0.92);
    p.rotate(angles[i]);
    const QRectF r(-w / 2, -h * 0.95, w, h);
    if (!cards[i].isNull()) {
      p.drawPixmap(r, cards[i], QRectF(cards[i].rect()));
    } else {
      p.setBrush(Qt::white);
      p.setPen(Qt::black);
      p.drawRoundedRect(r, 4, 4);
    }
    p.restore();
  }
}

}  // namespace

QPixmap BrandPicture(BrandArt which, QSizeF logical, qreal dpr) {
  QPixmap pm = Canvas(logical, dpr);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  switch (which) {
    case BrandArt::Emblem: DrawEmblem(p, logical); break;
    case BrandArt::Words: DrawWords(p, logical); break;
    case BrandArt::Fan: DrawFan(p, logical, dpr); break;
  }
  return pm;
}

}  // namespace startup
