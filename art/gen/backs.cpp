// Card backs, 71 x 96: a white card with a patterned panel; each group shares a theme
// (Flowers, Garden, Geometry, Misc, Nature).
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "art/gen/common.h"

namespace artgen {
namespace {

// Card size in 1x units; the panel is inset 4 on each side, giving 63 x 88 at (4, 4).
constexpr double kW = 71, kH = 96;
const QRectF kPanel(4, 4, kW - 8, kH - 8);

// Each petal is an ellipse centred 0.55r from c, so it reaches from the centre out to r, and petal
// i is turned by turn + 2πi/petals. Overlapping petals would cancel under the default odd-even
// fill, so the winding fill and simplified() merge them into one outline.
QPainterPath Flower(QPointF c, double r, int petals, double turn) {
  QPainterPath p;
  for (int i = 0; i < petals; ++i) {
    const double a = turn + 2 * M_PI * i / petals;
    QPainterPath petal;
    petal.addEllipse(QPointF(0, -r * 0.55), r * 0.32, r * 0.55);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotateRadians(a);
    p.addPath(t.map(petal));
  }
  p.setFillRule(Qt::WindingFill);
  return p.simplified();
}

// Two mirrored cubics run from the stem at c out to a tip at distance len, and the whole shape is
// turned by angle.
QPainterPath Leaf(QPointF c, double len, double angle) {
  QPainterPath p;
  p.moveTo(0, 0);
  p.cubicTo(len * 0.3, -len * 0.35, len * 0.8, -len * 0.25, len, 0);
  p.cubicTo(len * 0.8, len * 0.25, len * 0.3, len * 0.35, 0, 0);
  QTransform t;
  t.translate(c.x(), c.y());
  t.rotateRadians(angle);
  return t.map(p);
}

// A filled outer ellipse with radii 15 x 21 at the panel centre, plus a thinner unfilled ring with
// radii 12.5 x 18.5 inside it.
void Medallion(QPainter& p, const QColor& ring, const QColor& fill) {
  const QPointF c = kPanel.center();
  p.setPen(QPen(ring, 1.2));
  p.setBrush(fill);
  p.drawEllipse(c, 15, 21);
  p.setPen(QPen(ring, 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 12.5, 18.5);
}

// Diagonals that move kH across for kH down, one rising and one falling set. Starting at -kH makes
// them cover the whole panel; the clip set in DrawBack trims them to the panel.
void Crosshatch(QPainter& p, const QColor& ground, const QColor& line, double step) {
  p.fillRect(kPanel, ground);
  p.setPen(QPen(line, 0.7));
  for (double d = -kH; d < kW + kH; d += step) {
    p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
    p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
  }
}

// The seed id * 7919 gives every back its own fixed random sequence, so a back comes out the same
// on each run. Reordering rng calls within a case changes that back's picture. Ids not listed here
// fall through to default.
void DrawPanel(QPainter& p, int id) {
  Rng rng(static_cast<std::uint64_t>(id) * 7919);
  switch (id) {
    case 501: {  // rosettes on crimson
      p.fillRect(kPanel, QColor(150, 24, 44));
      for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
          // Odd rows shift by 5.5, half the 11-unit column step, for a staggered layout; six
          // columns of 11 units cover the 63-unit panel.
          const QPointF c(kPanel.left() + 5 + col * 11 + (row % 2) * 5.5, kPanel.top() + 5 + row * 11.5);
          p.setPen(Qt::NoPen);
          p.setBrush(QColor(238, 170, 180));
          // The turn grows by 0.3 per row, so each row's rosettes are rotated differently.
          p.drawPath(Flower(c, 4.6, 5, row * 0.3));
          p.setBrush(QColor(250, 210, 90));
          p.drawEllipse(c, 1.3, 1.3);
        }
      break;
    }
    case 502: {  // daisies on cornflower blue
      QLinearGradient g(kPanel.topLeft(), kPanel.bottomLeft());
      g.setColorAt(0, QColor(92, 140, 220));
      g.setColorAt(1, QColor(40, 80, 170));
      p.fillRect(kPanel, g);
      for (int i = 0; i < 26; ++i) {
        // Centres fall anywhere on the panel; the clip trims flowers that spill over the edge.
        const QPointF c(kPanel.left() + rng.Range(0, kPanel.width()), kPanel.top() + rng.Range(0, kPanel.height()));
        const double r = rng.Range(4, 7.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 245, 235));
        p.drawPath(Flower(c, r, 9, rng.Range(0, 1)));
        p.setBrush(QColor(245, 190, 40));
        p.drawEllipse(c, r * 0.28, r * 0.28);
      }
      break;
    }
    case 503: {  // one large bloom on green with corner buds
      p.fillRect(kPanel, QColor(36, 96, 62));
      const QPointF c = kPanel.center();
      // The gradient radius of 26 reaches just past the bloom's radius of 24, so the petal tips
      // end on the orange end.
      QRadialGradient rg(c, 26);
      rg.setColorAt(0, QColor(255, 236, 160));
      rg.setColorAt(1, QColor(220, 110, 40));
      p.setPen(QPen(QColor(120, 40, 20), 0.6));
      p.setBrush(rg);
      p.drawPath(Flower(c, 24, 8, 0));
      p.setBrush(QColor(250, 200, 90));
      // The offset of π/8 is half the 2π/8 spacing, which places the inner petals between the
      // outer ones.
      p.drawPath(Flower(c, 13, 8, M_PI / 8));
      p.setBrush(QColor(130, 50, 20));
      p.drawEllipse(c, 3.5, 3.5);
      for (QPointF k : {kPanel.topLeft() + QPointF(7, 7), kPanel.topRight() + QPointF(-7, 7),
                        kPanel.bottomLeft() + QPointF(7, -7), kPanel.bottomRight() + QPointF(-7, -7)}) {
        p.setBrush(QColor(240, 160, 170));
        p.drawPath(Flower(k, 6, 5, 0.3));
      }
      break;
    }
    case 511: {  // trellis with leaves
      p.fillRect(kPanel, QColor(52, 110, 48));
      p.setPen(QPen(QColor(196, 170, 120), 1.3));
      // The same diagonal lattice as Crosshatch, with a step of 10 and a heavier pen.
      for (double d = -kH; d < kW + kH; d += 10) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
        p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
      }
      p.setPen(Qt::NoPen);
      for (double y = 4; y < kH; y += 10)
        for (double x = (static_cast<int>(y / 10) % 2 ? 4 : 9); x < kW; x += 10) {
          p.setBrush(QColor(120, 190, 80));
          p.drawPath(Leaf(QPointF(x, y), 5, rng.Range(0, 2 * M_PI)));
        }
      break;
    }
    case 512: {  // climbing vines
      p.fillRect(kPanel, QColor(226, 232, 196));
      for (int v = 0; v < 4; ++v) {
        const double x0 = kPanel.left() + 8 + v * 15;
        QPainterPath vine;
        vine.moveTo(x0, kPanel.bottom());
        // Sampled every 2 units from the bottom to just above the top. The phase + v makes each of
        // the four vines sway differently around its x0.
        for (double y = kPanel.bottom(); y >= kPanel.top() - 2; y -= 2)
          vine.lineTo(x0 + 3 * std::sin(y * 0.25 + v), y);
        p.setPen(QPen(QColor(70, 110, 40), 1.1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(vine);
        p.setPen(Qt::NoPen);
        for (double y = kPanel.bottom() - 4; y > kPanel.top(); y -= 7) {
          // Uses the vine's own formula, so each leaf sits on the stem.
          const double x = x0 + 3 * std::sin(y * 0.25 + v);
          // The side alternates per 7-unit band: left leaves point at π + 0.5 and right leaves at
          // -0.5.
          const bool left = static_cast<int>(y / 7) % 2;
          p.setBrush(QColor(60 + rng.Int(40), 140 + rng.Int(40), 50));
          p.drawPath(Leaf(QPointF(x, y), 6, left ? M_PI + 0.5 : -0.5));
        }
        for (int k = 0; k < 2; ++k) {
          // Two flowers per vine at random heights, placed on the vine line by the same sine.
          const double y = kPanel.top() + rng.Range(6, kPanel.height() - 6);
          p.setBrush(QColor(210, 60, 90));
          p.drawPath(Flower(QPointF(x0 + 3 * std::sin(y * 0.25 + v), y), 3.2, 5, 0));
        }
      }
      break;
    }
    case 521: {  // diamond lattice
      p.fillRect(kPanel, QColor(28, 52, 120));
      p.setPen(Qt::NoPen);
      // Indices start at -1 and run past the panel, so the shifted rows still cover both edges.
      for (int row = -1; row < 14; ++row)
        for (int col = -1; col < 9; ++col) {
          const QPointF c(kPanel.left() + col * 9 + (row % 2 ? 4.5 : 0), kPanel.top() + row * 7.5);
          QPolygonF d{c + QPointF(0, -4.2), c + QPointF(4.2, 0), c + QPointF(0, 4.2), c + QPointF(-4.2, 0)};
          p.setBrush((row + col) % 3 == 0 ? QColor(240, 200, 90) : QColor(90, 140, 220));
          p.drawPolygon(d);
        }
      break;
    }
    case 522: {  // concentric rhombi
      p.fillRect(kPanel, QColor(40, 30, 30));
      const QPointF c = kPanel.center();
      // Drawn from largest to smallest so each smaller rhombus paints over the last. Alternating
      // orange and ground colour gives bands 3.6 units wide, each rhombus 1.25 times as tall as it
      // is wide. The largest, i = 16, reaches 57.6 units to each side, beyond the panel.
      for (int i = 16; i >= 1; --i) {
        const double s = i * 3.6;
        QPolygonF d{c + QPointF(0, -s * 1.25), c + QPointF(s, 0), c + QPointF(0, s * 1.25), c + QPointF(-s, 0)};
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(230, 110, 30) : QColor(40, 30, 30));
        p.drawPolygon(d);
      }
      break;
    }
    case 523: {  // hexagons
      p.fillRect(kPanel, QColor(20, 90, 96));
      // With vertices at 30° + k·60° the hexagons are pointy-topped: columns are r√3 apart and
      // rows 1.5r. Drawing them at r − 0.8 leaves gaps that show the ground.
      const double r = 5.2, hx = r * std::sqrt(3.0);
      for (int row = -1; row < 14; ++row)
        for (int col = -1; col < 9; ++col) {
          const QPointF c(kPanel.left() + col * hx + (row % 2 ? hx / 2 : 0), kPanel.top() + row * r * 1.5);
          QPolygonF h;
          for (int k = 0; k < 6; ++k)
            h << c + QPointF((r - 0.8) * std::cos(M_PI / 6 + k * M_PI / 3), (r - 0.8) * std::sin(M_PI / 6 + k * M_PI / 3));
          p.setPen(Qt::NoPen);
          const int shade = (row * 3 + col * 5) % 4;
          p.setBrush(QColor(60 + shade * 22, 170 + shade * 12, 170 + shade * 10));
          p.drawPolygon(h);
        }
      break;
    }
    // The blue and red classic backs share one layout and differ only in their colours.
    case 531:  // the classic blue back
      Crosshatch(p, QColor(24, 64, 156), QColor(120, 160, 230), 4);
      Medallion(p, QColor(230, 236, 250), QColor(24, 64, 156));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(230, 236, 250));
      p.drawPath(Flower(kPanel.center(), 11, 8, 0));
      p.setBrush(QColor(24, 64, 156));
      p.drawPath(Flower(kPanel.center(), 6, 8, M_PI / 8));
      p.setBrush(QColor(230, 236, 250));
      p.drawEllipse(kPanel.center(), 1.8, 1.8);
      break;
    case 532:  // the classic red back
      Crosshatch(p, QColor(160, 24, 32), QColor(236, 130, 130), 4);
      Medallion(p, QColor(250, 236, 230), QColor(160, 24, 32));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(250, 236, 230));
      p.drawPath(Flower(kPanel.center(), 11, 8, 0));
      p.setBrush(QColor(160, 24, 32));
      p.drawPath(Flower(kPanel.center(), 6, 8, M_PI / 8));
      p.setBrush(QColor(250, 236, 230));
      p.drawEllipse(kPanel.center(), 1.8, 1.8);
      break;
    case 533: {  // tartan
      p.fillRect(kPanel, QColor(20, 70, 40));
      // Translucent stripes across the whole panel, horizontal or vertical; where they cross, the
      // colours stack into the tartan checks.
      auto band = [&](double pos, double width, const QColor& c, bool vertical) {
        if (vertical) p.fillRect(QRectF(kPanel.left() + pos, kPanel.top(), width, kPanel.height()), c);
        else p.fillRect(QRectF(kPanel.left(), kPanel.top() + pos, kPanel.width(), width), c);
      };
      // Offsets 0, 21, 42, 63 and 84, each carrying a wide dark band, a red stripe at +10 and a
      // thin gold line at +16.
      for (bool vertical : {false, true})
        for (double o = 0; o < 90; o += 21) {
          band(o, 7, QColor(20, 30, 80, 150), vertical);
          band(o + 10, 3, QColor(190, 30, 40, 170), vertical);
          band(o + 16, 1, QColor(240, 220, 120, 190), vertical);
        }
      break;
    }
    case 541: {  // mountains at sunset
      QLinearGradient sky(kPanel.topLeft(), kPanel.bottomLeft());
      sky.setColorAt(0, QColor(60, 40, 120));
      sky.setColorAt(0.55, QColor(240, 130, 80));
      sky.setColorAt(1, QColor(255, 210, 120));
      p.fillRect(kPanel, sky);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 240, 190));
      // The sun sits right of centre, low enough that the first ridge partly covers it.
      p.drawEllipse(QPointF(kPanel.center().x() + 8, kPanel.top() + 44), 8, 8);
      const QColor layers[3] = {QColor(120, 70, 110), QColor(80, 44, 84), QColor(40, 24, 50)};
      for (int l = 0; l < 3; ++l) {
        QPainterPath m;
        // Three ridges, drawn back to front, each 10 units lower, darker and of a higher frequency
        // than the last. Peaks rise up to 10 units above the base, plus up to 2 units of random
        // jitter.
        const double base = kPanel.top() + 50 + l * 10;
        m.moveTo(kPanel.left(), kPanel.bottom());
        // Sampling runs 3 past the right edge so the outline reaches the panel's corner.
        for (double x = kPanel.left(); x <= kPanel.right() + 3; x += 3)
          m.lineTo(x, base - 10 * std::fabs(std::sin(x * (0.07 + 0.03 * l) + l * 1.7)) - rng.Range(0, 2));
        m.lineTo(kPanel.right(), kPanel.bottom());
        m.closeSubpath();
        p.setBrush(layers[l]);
        p.drawPath(m);
      }
      break;
    }
    case 542: {  // waves
      p.fillRect(kPanel, QColor(16, 70, 130));
      for (int row = 0; row < 12; ++row)
        for (int col = -1; col < 6; ++col) {
          // Odd rows shift by 7, half the 14-unit step, giving a scale pattern.
          const QPointF c(kPanel.left() + col * 14 + (row % 2) * 7, kPanel.top() + 4 + row * 7.5);
          // Three upper half-discs (drawPie spans 180 × 16 sixteenths of a degree), largest first.
          // Sizes 3 and 1 are light and size 2 is the ground colour, which draws the rings.
          for (int k = 3; k >= 1; --k) {
            p.setPen(Qt::NoPen);
            p.setBrush(k % 2 ? QColor(60 + 30 * k, 140 + 25 * k, 200 + 15 * k) : QColor(16, 70, 130));
            p.drawPie(QRectF(c.x() - 2.4 * k, c.y() - 2.4 * k, 4.8 * k, 4.8 * k), 0, 180 * 16);
          }
        }
      break;
    }
    case 543: {  // pine forest at dusk
      QLinearGradient sky(kPanel.topLeft(), kPanel.bottomLeft());
      sky.setColorAt(0, QColor(20, 40, 70));
      sky.setColorAt(1, QColor(120, 170, 160));
      p.fillRect(kPanel, sky);
      p.setPen(Qt::NoPen);
      for (int layer = 0; layer < 3; ++layer) {
        // Layer 0 is the lightest and highest and is drawn first; each nearer layer is darker and
        // 14 units lower and paints over the one behind.
        const QColor col = Mix(QColor(60, 100, 90), QColor(10, 36, 28), layer / 2.0);
        for (int t = 0; t < 9; ++t) {
          const double x = kPanel.left() + rng.Range(-4, kPanel.width() + 4);
          const double base = kPanel.top() + 52 + layer * 14 + rng.Range(0, 6);
          const double h = 22 + rng.Range(0, 12) + layer * 4;
          QPolygonF tree;
          // The left side climbs in four tiers, each stepping in to 0.45w and then up h/5. The
          // half-width shrinks from 8.5 at k = 0 to 3.25 at k = 3, the apex follows, and the right
          // side mirrors the left from the top tier down.
          for (int k = 0; k < 4; ++k) {
            const double y0 = base - h * k / 4.0, w = 7.0 * (4 - k) / 4.0 + 1.5;
            tree << QPointF(x - w, y0) << QPointF(x - w * 0.45, y0 - h / 5.0);
          }
          tree << QPointF(x, base - h);
          for (int k = 3; k >= 0; --k) {
            const double y0 = base - h * k / 4.0, w = 7.0 * (4 - k) / 4.0 + 1.5;
            tree << QPointF(x + w * 0.45, y0 - h / 5.0) << QPointF(x + w, y0);
          }
          p.setBrush(col);
          p.drawPolygon(tree);
          // The trunk runs from the tree's base to the bottom of the panel.
          p.drawRect(QRectF(x - 1, base, 2, kPanel.bottom() - base));
        }
      }
      break;
    }
    case 544: {  // moon and stars
      QLinearGradient sky(kPanel.topLeft(), kPanel.bottomLeft());
      sky.setColorAt(0, QColor(8, 12, 40));
      sky.setColorAt(1, QColor(30, 50, 110));
      p.fillRect(kPanel, sky);
      p.setPen(Qt::NoPen);
      // Sixty stars, each with its own alpha from 80 to 255 and its own radii.
      for (int i = 0; i < 60; ++i) {
        const double a = rng.Range(80, 255);
        p.setBrush(QColor(255, 250, 230, static_cast<int>(a)));
        p.drawEllipse(QPointF(kPanel.left() + rng.Range(0, kPanel.width()), kPanel.top() + rng.Range(0, kPanel.height())),
                      rng.Range(0.25, 0.8), rng.Range(0.25, 0.8));
      }
      QPainterPath moon;
      moon.addEllipse(QPointF(kPanel.center().x(), kPanel.top() + 30), 13, 13);
      QPainterPath bite;
      bite.addEllipse(QPointF(kPanel.center().x() + 6, kPanel.top() + 26), 11, 11);
      p.setBrush(QColor(250, 236, 170));
      // A disc of 11, moved 6 right and 4 up, is cut from the 13-unit moon to leave a crescent.
      p.drawPath(moon.subtracted(bite));
      break;
    }
    // Covers 545 and any id without its own case.
    default: {  // 545: autumn leaves
      p.fillRect(kPanel, QColor(92, 56, 30));
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 40; ++i) {
        const QColor c[4] = {QColor(220, 110, 30), QColor(190, 40, 30), QColor(240, 180, 50), QColor(150, 90, 30)};
        p.setBrush(c[rng.Int(4)]);
        p.drawPath(Leaf(QPointF(kPanel.left() + rng.Range(-4, kPanel.width()), kPanel.top() + rng.Range(-4, kPanel.height())),
                        rng.Range(6, 10), rng.Range(0, 2 * M_PI)));
      }
      break;
    }
  }
}

// The painter is scaled, so every routine draws in 1x units. The card rectangle is inset 0.5 so
// its 1-unit pen lands on pixel centres. save/restore confines the clip to the panel drawing, and
// restoring it lets the faint panel outline be drawn on top without being clipped.
void DrawBack(QImage& img, double scale, int id) {
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  const QRectF card(0.5, 0.5, kW - 1, kH - 1);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(252, 252, 250));
  p.drawRoundedRect(card, 3.5, 3.5);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(kPanel, 2, 2);
  p.setClipPath(clip);
  DrawPanel(p, id);
  p.restore();
  p.setPen(QPen(QColor(0, 0, 0, 70), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(kPanel, 2, 2);
}

}  // namespace

int RunBacks(const QString& outDir) {
  for (int id : {501, 502, 503, 511, 512, 521, 522, 523, 531, 532, 533, 541, 542, 543, 544, 545})
    SaveBoth(outDir, QString::number(id), 71, 96, [id](QImage& img, double s) { DrawBack(img, s, id); },
             "card back " + QString::number(id));
  return 0;
}

}  // namespace artgen
