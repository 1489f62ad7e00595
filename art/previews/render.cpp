/*
 * Draws a list of placements onto a fixed-size preview image. RenderPreview finds the layout's
 * bounding box in twips, adds a margin, and picks one scale that fits both dimensions, capped by
 * kMaxScale, then centres the result. Each placement goes to DrawCard, which draws a holder
 * outline, a latticed back or a face with a rank mark and pips. Placements are drawn in list
 * order, so later ones cover earlier ones.
 */
#include "art/previews/render.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace previews {
namespace {

const QColor kFelt(0, 112, 48);
const QColor kHolder(96, 176, 112);
const QColor kFace(255, 255, 255);
const QColor kEdge(32, 32, 32);
const QColor kBack(32, 64, 160);
const QColor kBackLine(96, 136, 224);
const QColor kRed(200, 16, 16);
const QColor kBlack(0, 0, 0);

// Twips of felt kept around the layout, and the largest scale, so a small layout does not
// blow up into a few giant cards.
constexpr int kMargin = 240;
// At this cap, the 240-twip margin comes to about 7.7 pixels.
constexpr double kMaxScale = 0.032;

// Rank marks in a 3 x 5 pixel font (10 is five pixels wide), drawn without any font file so
// the pictures do not depend on the fonts installed.
constexpr const char* kRanks[13][5] = {
    {".#.", "#.#", "###", "#.#", "#.#"},  {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"},  {"#.#", "#.#", "###", "..#", "..#"},
    {"###", "#..", "###", "..#", "###"},  {"###", "#..", "###", "#.#", "###"},
    {"###", "..#", "..#", ".#.", ".#."},  {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},  {"#.###", "#.#.#", "#.#.#", "#.#.#", "#.###"},
    {"..#", "..#", "..#", "#.#", "###"},  {".#.", "#.#", "#.#", "##.", ".##"},
    {"#.#", "#.#", "##.", "#.#", "#.#"}};

// Returns the mark's width.
int DrawRank(QPainter& p, int rank, int x, int y) {
  // rank indexes kRanks directly, so it must be 0 to 12, which DrawCard ensures by clamping. Each
  // '#' becomes one pixel at (x + dx, y + dy) in the pen the caller has already set.
  const char* const* rows = kRanks[rank];
  const int width = int(std::strlen(rows[0]));
  for (int dy = 0; dy < 5; ++dy)
    for (int dx = 0; dx < width; ++dx)
      if (rows[dy][dx] == '#') p.drawPoint(x + dx, y + dy);
  return width;
}

// Suits 0 and 2, hearts and diamonds in DrawPip, are red.
bool IsRed(int suit) { return suit == 0 || suit == 2; }

void DrawPip(QPainter& p, int suit, int cx, int cy, int r) {
  p.setPen(Qt::NoPen);
  p.setBrush(IsRed(suit) ? kRed : kBlack);
  // A radius of 1 or less draws a 2 x 2 square instead of the suit shape.
  if (r <= 1) {
    p.drawRect(cx - 1, cy - 1, 2, 2);
    return;
  }
  switch (suit) {
    case 2:  // diamonds
      p.drawPolygon(QPolygon({QPoint(cx, cy - r), QPoint(cx + r, cy), QPoint(cx, cy + r),
                              QPoint(cx - r, cy)}));
      break;
    case 0:  // hearts
      p.drawPolygon(QPolygon({QPoint(cx - r, cy - r / 2), QPoint(cx - r / 2, cy - r),
                              QPoint(cx, cy - r / 2), QPoint(cx + r / 2, cy - r),
                              QPoint(cx + r, cy - r / 2), QPoint(cx, cy + r)}));
      break;
    case 1:  // spades
      p.drawPolygon(QPolygon({QPoint(cx, cy - r), QPoint(cx + r, cy + r / 2),
                              QPoint(cx - r, cy + r / 2)}));
      p.drawRect(cx - r / 4, cy, std::max(1, r / 2), r);
      break;
    default:  // clubs (3)
      // Three leaves and a stem need a radius of at least 3; smaller clubs are a plain disc.
      if (r >= 3) {
        const int leaf = std::max(1, r / 2);
        p.drawEllipse(QPoint(cx, cy - r / 2), leaf, leaf);
        p.drawEllipse(QPoint(cx - r / 2, cy + r / 4), leaf, leaf);
        p.drawEllipse(QPoint(cx + r / 2, cy + r / 4), leaf, leaf);
        p.drawRect(cx - r / 6, cy, std::max(1, r / 3), r);
      } else {
        p.drawEllipse(QPoint(cx, cy), r, r);
      }
      break;
  }
}

void DrawCard(QPainter& p, const Placement& c, const QRect& r) {
  switch (c.Face) {
    case Placement::Holder:
      p.setPen(kHolder);
      p.setBrush(Qt::NoBrush);
      // Shrinking by one keeps the outline inside r, because a one-pixel pen draws a rectangle one
      // pixel wider and taller than the one given.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      return;
    case Placement::FaceDown: {
      p.setPen(kEdge);
      p.setBrush(kBack);
      p.drawRect(r.adjusted(0, 0, -1, -1));
      p.setPen(kBackLine);
      const QRect inner = r.adjusted(2, 2, -3, -3);
      // d steps through the diagonals every 3 pixels. Each diagonal starts on the left edge, or on
      // the bottom edge once d passes the height, and runs up and to the right until it meets the
      // top or right edge. For a 10 x 10 inner rectangle at (0, 0), d = 3 draws (0, 3) to (3, 0),
      // and d = 15 starts at (5, 10) with length min(9 - 5, 10) = 4.
      for (int d = 0; d < inner.width() + inner.height(); d += 3) {
        // One diagonal of the lattice, clipped to the inner rectangle.
        const int x0 = inner.left() + std::max(0, d - inner.height());
        const int y0 = inner.top() + std::min(d, inner.height());
        const int len = std::min(inner.right() - x0, y0 - inner.top());
        if (len > 0) p.drawLine(x0, y0, x0 + len, y0 - len);
      }
      return;
    }
    case Placement::FaceUp: {
      p.setPen(kEdge);
      p.setBrush(kFace);
      p.drawRect(r.adjusted(0, 0, -1, -1));
      // Masking and clamping keep suit and rank within the pip switch and kRanks, whatever the
      // placement holds.
      const int suit = c.Suit & 3;
      const int rank = std::clamp(c.Rank, 0, 12);
      const int small = std::max(1, r.width() / 10);
      // Below 14 pixels wide, only a corner pip of radius width / 10 is drawn, with no rank mark.
      if (r.width() >= 14) {
        // Rank and a small pip side by side, so a fanned pile shows both on each card.
        p.setPen(IsRed(suit) ? kRed : kBlack);
        const int w = DrawRank(p, rank, r.left() + 2, r.top() + 2);
        DrawPip(p, suit, r.left() + 4 + w + 1, r.top() + 4, 2);
      } else {
        DrawPip(p, suit, r.left() + 2 + small, r.top() + 2 + small, small);
      }
      // Court cards get a framed middle, the others a bigger pip.
      if (rank >= 10 && r.width() >= 12) {
        p.setPen(IsRed(suit) ? kRed : kBlack);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4 - 1,
                              -r.height() / 4 - 1));
      } else {
        DrawPip(p, suit, r.center().x(), r.center().y(), std::max(1, r.width() / 5));
      }
      return;
    }
  }
}

}  // namespace

QImage RenderPreview(const std::vector<Placement>& placements) {
  QImage image(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
  image.fill(kFelt);
  // With no placements, the picture is plain felt.
  if (placements.empty()) return image;

  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const Placement& c : placements) {
    left = std::min(left, c.X);
    top = std::min(top, c.Y);
    right = std::max(right, c.X + kCardWidth);
    bottom = std::max(bottom, c.Y + kCardHeight);
  }
  left -= kMargin;
  top -= kMargin;
  right += kMargin;
  bottom += kMargin;
  // The scale is the smallest of the width fit, the height fit and the cap. The offsets then
  // centre the scaled box, shifting it so its left and top margin edges land at half the unused
  // width and height.
  const double scale = std::min({double(kPreviewWidth) / (right - left),
                                 double(kPreviewHeight) / (bottom - top), kMaxScale});
  const double offsetX = (kPreviewWidth - (right - left) * scale) / 2 - left * scale;
  const double offsetY = (kPreviewHeight - (bottom - top) * scale) / 2 - top * scale;

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const Placement& c : placements) {
    const int x0 = int(std::lround(offsetX + c.X * scale));
    const int y0 = int(std::lround(offsetY + c.Y * scale));
    // Both corners are rounded separately, so cards that share an edge in twips also share it in
    // pixels. QRect built from two points includes both, hence the minus one.
    const int x1 = int(std::lround(offsetX + (c.X + kCardWidth) * scale));
    const int y1 = int(std::lround(offsetY + (c.Y + kCardHeight) * scale));
    DrawCard(painter, c, QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)));
  }
  return image;
}

}  // namespace previews
