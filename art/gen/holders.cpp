// Place-holders, 71 x 96, drawn translucent so they sit on any background: 0-12 a place marked
// Ace to King, 13 faint suit marks, 14 blank, 15 a stop sign, 16 "Redeal" and 17 "Refill" arrows.
#include <QPainter>
#include <cmath>

#include "art/gen/common.h"

namespace artgen {
namespace {

// Sizes are logical units; DrawHolder scales the painter, so every drawing below is the same at 1x
// and 2x.
constexpr double kW = 71, kH = 96;

// A dark translucent fill with a faint dark border, then a lighter line inset by 0.6; the 1-unit
// margin on r keeps the 2-wide pen inside the image.
void Outline(QPainter& p) {
  const QRectF r(1, 1, kW - 2, kH - 2);
  p.setPen(QPen(QColor(0, 0, 0, 60), 2));
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRoundedRect(r, 4, 4);
  p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), 3.6, 3.6);
}

// Centres the glyph outline's own bounding box on centre, not the text baseline. The text is built
// at the origin and then moved by centre minus the box centre. The outline is stroked first so the
// fill covers its inner half, and the default transparent outline has alpha 0, which skips the
// stroke.
void CentredText(QPainter& p, const QString& text, const QFont& font, QPointF centre, const QColor& fill,
                 const QColor& outline = Qt::transparent) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF b = path.boundingRect();
  path.translate(centre - b.center());
  if (outline.alpha() > 0) {
    p.setPen(QPen(outline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
}

void Arrows(QPainter& p, QPointF c, double r) {
  const QColor green(70, 200, 90), dark(20, 90, 30);
  for (int k = 0; k < 2; ++k) {
    // Two arcs start at 200 and 380 degrees and each sweeps -140, clockwise in Qt, so together
    // they make a broken circle. The wide dark pen under the narrower green one leaves a 1-unit
    // dark border on each side.
    const double start = 200 + 180 * k, span = -140;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start);
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start, span);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, 6.5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(green, 4.5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    // Arrow head at the end of the arc, pointing along the turn.
    const double a = (start + span) * M_PI / 180;
    // The y term is negated because screen y grows downward.
    const QPointF tip(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
    const QPointF along(std::sin(a), std::cos(a));  // clockwise tangent in screen coordinates
    const QPointF out(std::cos(a), -std::sin(a));
    // The head's point lies 7 units ahead along the turn, and its base lies 6.5 units to each side
    // across the radius.
    QPolygonF head{tip + along * 7, tip + out * 6.5, tip - out * 6.5};
    p.setPen(QPen(dark, 1));
    p.setBrush(green);
    p.drawPolygon(head);
  }
}

// n picks the drawing: 0-12 a rank letter, 13 suit marks, 15 a stop sign, 16 or 17 arrows. Any
// other n, 14 included, gets only the outline.
void DrawHolder(QImage& img, double scale, int n) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  Outline(p);
  const QPointF c(kW / 2, kH / 2);
  static const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  if (n <= 12) {
    // n == 9 is "10", two glyphs wide, so it gets the smaller 30 font to fit.
    CentredText(p, kRanks[n], TextFont(n == 9 ? 30 : 36, true), c, QColor(255, 255, 255, 150));
  } else if (n == 13) {
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 4; ++s) {
      // s % 2 picks left or right and s / 2 picks top or bottom. For example s = 0 sits at (-13,
      // -17) from the centre, top left, and s = 3 at (13, 17), bottom right.
      const QPointF at(kW / 2 + (s % 2 ? 13 : -13), kH / 2 + (s / 2 ? 17 : -17));
      QTransform t;
      t.translate(at.x(), at.y());
      t.scale(20, 20);
      p.setBrush(QColor(255, 255, 255, 70));
      p.drawPath(t.map(SuitPath(s)));
    }
  } else if (n == 15) {
    QPolygonF oct;
    const double r = 24;
    // The vertices start at pi/8, so the edges, not the corners, face up, down, left and right.
    for (int k = 0; k < 8; ++k)
      oct << c + QPointF(r * std::cos(M_PI / 8 + k * M_PI / 4), r * std::sin(M_PI / 8 + k * M_PI / 4));
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(oct);
    QPolygonF inner;
    for (int k = 0; k < 8; ++k)
      inner << c + QPointF((r - 2.5) * std::cos(M_PI / 8 + k * M_PI / 4), (r - 2.5) * std::sin(M_PI / 8 + k * M_PI / 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(204, 20, 28));
    p.drawPolygon(inner);
    CentredText(p, "STOP", TextFont(12.5, true), c, QColor(255, 255, 255));
  } else if (n == 16 || n == 17) {
    Arrows(p, QPointF(kW / 2, 38), 17);
    CentredText(p, n == 16 ? "Redeal" : "Refill", TextFont(13, true), QPointF(kW / 2, 76), QColor(235, 255, 235),
                QColor(10, 60, 20, 200));
  }
}

}  // namespace

// Makes 18 images named 0-17. The lambda captures n by value, so each call draws its own holder.
int RunHolders(const QString& outDir) {
  for (int n = 0; n <= 17; ++n)
    SaveBoth(outDir, QString::number(n), 71, 96, [n](QImage& img, double s) { DrawHolder(img, s, n); },
             "place-holder " + QString::number(n));
  return 0;
}

}  // namespace artgen
