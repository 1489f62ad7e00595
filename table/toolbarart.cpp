/*
 * Supplies toolbar icons by name, each built by a function handed to platform::LazyIcon. A PNG
 * under the resource art folder is used when present, with its @2x file added when that exists.
 * Otherwise the picture is drawn in code at 16 x 16 and 32 x 32 pixels. Drawing happens on a
 * 16-unit grid that Render scales, so each shape is written once for both sizes. A name Draw does
 * not know, with no PNG, yields a blank transparent icon.
 */
#include "table/toolbarart.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "core/pictures.h"
#include "platform/lazyicon.h"

namespace table {

namespace {

// Draws picture `name` on a 16 x 16 grid; the painter is scaled for the 2x picture.
void Draw(QPainter& p, const QString& name) {
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(40, 40, 40);
  const QColor green(0, 120, 40);
  const QColor blue(30, 90, 190);
  const QColor red(200, 40, 30);
  // A card is a rounded rectangle with a 1-unit ink border; coordinates ending in .5 put the
  // 1-wide pen on whole pixels at scale 1.
  auto card = [&](QRectF r, QColor fill = Qt::white) {
    p.setPen(QPen(ink, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 1.5, 1.5);
  };
  // The base lies 4.5 units back from the tip along the direction and 3.2 to each side. For
  // example, angle 0 points right, with base corners at (tip.x-4.5, tip.y±3.2).
  auto arrowHead = [&](QPointF tip, double angleDeg, QColor c) {
    const double a = angleDeg * M_PI / 180.0;
    const QPointF d(std::cos(a), std::sin(a));
    const QPointF n(-d.y(), d.x());
    QPolygonF tri{tip, tip - d * 4.5 + n * 3.2, tip - d * 4.5 - n * 3.2};
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(tri);
  };
  if (name == QLatin1String("New")) {
    card(QRectF(3.5, 1.5, 9, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    QPainterPath heart;
    heart.moveTo(8, 11.5);
    heart.cubicTo(3.5, 8, 5, 4, 8, 6.3);
    heart.cubicTo(11, 4, 12.5, 8, 8, 11.5);
    p.drawPath(heart);
  } else if (name == QLatin1String("Select")) {
    card(QRectF(1.5, 3.5, 8, 11), QColor(230, 236, 250));
    card(QRectF(6.5, 1.5, 8, 11));
    p.setPen(QPen(blue, 1.2));
    for (double y : {4.5, 7.0, 9.5}) p.drawLine(QPointF(8.5, y), QPointF(12.5, y));
  } else if (name == QLatin1String("Restart")) {
    p.setPen(QPen(green, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree: the arc starts at 100° and runs 290°
    // counter-clockwise to 30°. This leaves the gap between 30° and 100° for the arrowhead drawn
    // along the top.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 290 * 16);
    arrowHead(QPointF(8.6, 2.5), 0, green);
  } else if (name == QLatin1String("Autoplay")) {
    card(QRectF(1.5, 4.5, 8, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 160, 0));
    QPolygonF bolt{{10.5, 0.5}, {6.5, 7.5},  {9.5, 7.5}, {7.5, 14.5},
                   {14.0, 5.5}, {10.8, 5.5}, {13.0, 0.5}};
    p.drawPolygon(bolt);
  } else if (name == QLatin1String("Undo") || name == QLatin1String("Redo")) {
    const bool undo = name == QLatin1String("Undo");
    p.save();
    // Redo is Undo mirrored: translate by the 16-unit width, then flip x, so each x maps to 16 -
    // x.
    if (!undo) {
      p.translate(16, 0);
      p.scale(-1, 1);
    }
    p.setPen(QPen(blue, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(4.5, 6.5);
    path.lineTo(9.5, 6.5);
    path.cubicTo(15, 6.5, 15, 13.5, 9.5, 13.5);
    path.lineTo(6.5, 13.5);
    p.drawPath(path);
    arrowHead(QPointF(1.0, 6.5), 180, blue);
    p.restore();
  } else if (name == QLatin1String("Stop")) {
    p.setPen(QPen(red.darker(140), 1));
    p.setBrush(red);
    p.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 1.5, 1.5);
  } else if (name == QLatin1String("Back") || name == QLatin1String("Forward")) {
    const bool back = name == QLatin1String("Back");
    p.save();
    // Back mirrors Forward the same way, so both double triangles come from one drawing.
    if (back) {
      p.translate(16, 0);
      p.scale(-1, 1);
    }
    p.setPen(QPen(green.darker(130), 0.8));
    p.setBrush(green);
    p.drawPolygon(QPolygonF{{2.0, 3.0}, {8.5, 8.0}, {2.0, 13.0}});
    p.drawPolygon(QPolygonF{{8.0, 3.0}, {14.5, 8.0}, {8.0, 13.0}});
    p.restore();
  } else if (name == QLatin1String("Statistics")) {
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
    const QColor bars[] = {blue, red, green};
    const double heights[] = {6, 11, 8};
    for (int i = 0; i < 3; ++i) {
      p.setBrush(bars[i]);
      // Bars are 3 wide at x 2.5, 6.5 and 10.5, standing on the base line at 14.5; the middle bar,
      // for example, spans y 3.5 to 14.5.
      p.drawRect(QRectF(2.5 + i * 4, 14.5 - heights[i], 3, heights[i]));
    }
  } else if (name == QLatin1String("Highscore")) {
    const QColor gold(215, 165, 20);
    p.setPen(QPen(gold.darker(150), 1));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(3.5, 1.5);
    cup.lineTo(12.5, 1.5);
    cup.cubicTo(12.5, 7.5, 10, 9.5, 8, 9.5);
    cup.cubicTo(6, 9.5, 3.5, 7.5, 3.5, 1.5);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(0.5, 2.5, 4, 4), 90 * 16, 180 * 16);
    p.drawArc(QRectF(11.5, 2.5, 4, 4), 270 * 16, 180 * 16);
    p.setBrush(gold);
    p.drawRect(QRectF(7, 9.5, 2, 3));
    p.drawRect(QRectF(4.5, 12.5, 7, 2));
  } else if (name == QLatin1String("Close")) {
    p.setPen(QPen(red.darker(140), 1));
    p.setBrush(red);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
  } else if (name == QLatin1String("Help")) {
    p.setPen(QPen(blue.darker(130), 1));
    p.setBrush(blue);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
  }
}

QPixmap Render(const QString& name, int scale) {
  // Each side is 16 times scale pixels. The painter's scale maps the 16-unit drawing onto them,
  // and the device pixel ratio lets Qt show the 2x pixmap at 16 logical pixels.
  QPixmap pm(16 * scale, 16 * scale);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.scale(scale, scale);
  Draw(p, name);
  p.end();
  pm.setDevicePixelRatio(scale);
  return pm;
}

}  // namespace

QIcon ToolbarPicture(const QString& name) {
  return platform::LazyIcon([name] {
    QIcon icon;
    // Pictures the art holds win; the drawn ones stand in for any it lacks.
    const QString base = QStringLiteral(":/art/toolbar/") + name;
    if (QFile::exists(base + ".png")) {
      icon.addFile(base + ".png");
      // Without an @2x file, the icon holds only the 1x picture for every size.
      if (QFile::exists(base + "@2x.png")) icon.addFile(base + "@2x.png");
      return icon;
    }
    icon.addPixmap(Render(name, 1));
    icon.addPixmap(Render(name, 2));
    return icon;
  });
}

QIcon ApplicationIcon() { return platform::LazyIcon(core::pictures::AppIcon); }

}  // namespace table
