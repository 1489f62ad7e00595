/*
 * Draws cData's backgrounds into a surface's backing image and converts between packed colour
 * values and QColor. GradientFill and TileResPicture both first size the backing to the surface's
 * twips size at its device pixel ratio, then paint and report the change. Card backs reach the
 * card controls only through the link stored by SetDeckPicLink; ApplyDeckPic does nothing until
 * one is set.
 */
#include "core/mgen1.h"

#include <QPainter>
#include <array>
#include <cmath>

#include "core/cdata.h"
#include "core/numbers.h"
#include "core/pictures.h"
#include "platform/twips.h"

namespace core {
namespace {

using platform::kTwipsPerPixel;

struct ColourRow {
  const char* name;
  int r, g, b;
};
// Index 1001 is the first row, so NamedColor(1001) gives Blue and 1025 gives Tomato.
constexpr std::array<ColourRow, 25> kNamedColours{{
    {"Blue", 0, 0, 255},
    {"Brown", 165, 42, 42},
    {"Chocolate", 210, 105, 30},
    {"Corn Flower", 100, 149, 237},
    {"Crimson", 220, 20, 60},
    {"Dark Blue", 0, 0, 139},
    {"Dark Green", 0, 100, 0},
    {"Dark Magenta", 139, 0, 139},
    {"Dark Olive Green", 85, 107, 47},
    {"Dark Red", 139, 0, 0},
    {"Dark Slate Blue", 72, 61, 139},
    {"Dark Slate Gray", 47, 79, 79},
    {"Dark Violet", 148, 0, 211},
    {"Deep Pink", 255, 20, 147},
    {"Deep Sky Blue", 0, 191, 255},
    {"Forest Green", 34, 139, 34},
    {"Green", 0, 128, 0},
    {"Indigo", 75, 0, 130},
    {"Orange Red", 255, 69, 0},
    {"Purple", 128, 0, 128},
    {"Red", 255, 0, 0},
    {"Saddle Brown", 139, 69, 19},
    {"Sea Green", 46, 139, 87},
    {"Sienna", 160, 82, 45},
    {"Tomato", 255, 99, 71},
}};

mGen1::DeckPicLink& CardControls() {
  // A function-local static, built on first use, holds the link between SetDeckPicLink and
  // ApplyDeckPic.
  static mGen1::DeckPicLink link;
  return link;
}

// Makes the backing image match the surface: its twips size at its device pixel ratio.
QImage& PrepareBacking(BackgroundSurface& target) {
  const QSize twips = target.TwipsSize();
  const qreal ratio = target.DevicePixelRatio() > 0 ? target.DevicePixelRatio() : 1;
  const QSize px(
      static_cast<int>(std::lround(std::max(0, twips.width()) * ratio / kTwipsPerPixel)),
      static_cast<int>(std::lround(std::max(0, twips.height()) * ratio / kTwipsPerPixel)));
  QImage& img = target.BackingImage();
  // The image is replaced, and filled black, only when size or format differ; otherwise its old
  // pixels remain for the caller to paint over.
  if (img.size() != px || img.format() != QImage::Format_RGB32) {
    img = QImage(px, QImage::Format_RGB32);
    img.fill(Qt::black);
  }
  img.setDevicePixelRatio(ratio);
  return img;
}

}  // namespace

QColor ColourFromValue(std::int32_t colour) {
  if (colour < 0 || colour > 0xFFFFFF) return QColor(0, 0, 0);
  // Red sits in the low byte: 0x0080FF gives red 255, green 128, blue 0.
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::int32_t ValueFromColour(const QColor& c) {
  return c.red() + 256 * c.green() + 65536 * c.blue();
}

namespace mGen1 {

std::int16_t ColorPart(std::int32_t colour, int n) {
  if (n < 1 || n > 3 || colour < 0 || colour > 16777215) return -1;
  return static_cast<std::int16_t>((colour >> (8 * (n - 1))) & 255);
}

void GradientFill(BackgroundSurface& target, std::int32_t colour, std::int16_t fade) {
  // Any fade other than 1 makes the end equal the start, so every step is 0 and the fill is flat.
  const std::int32_t end = fade == 1 ? 0 : colour;
  const int start[3] = {ColorPart(colour, 1), ColorPart(colour, 2), ColorPart(colour, 3)};
  double step[3];
  for (int c = 0; c < 3; ++c)
    step[c] = static_cast<double>(ColorPart(end, c + 1) - start[c]) / 255.0;

  QImage& img = PrepareBacking(target);
  const int h = img.height(), w = img.width();
  QRgb band[256];
  for (int i = 0; i < 256; ++i) {
    int v[3];
    for (int c = 0; c < 3; ++c) {
      double x = start[c] + i * step[c];
      if (x < 0) x = 0;
      v[c] = static_cast<int>(RoundHalfEven(x));
    }
    band[i] = qRgb(v[0], v[1], v[2]);
  }
  // Each device row takes the band at its centre: the bands cover the surface with no gap or
  // overlap at any size and ratio, and from 256 rows up every band shows, the last one black.
  for (int y = 0; y < h; ++y) {
    // With h 512, row 0 takes band 0 and row 511 band 255; with h 100, row 99 takes band 254, so a
    // surface under 256 rows never reaches the last band.
    const auto i = static_cast<int>((2 * static_cast<std::int64_t>(y) + 1) * 256 /
                                    (2 * static_cast<std::int64_t>(h)));
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    std::fill(line, line + w, band[std::min(i, 255)]);
  }
  target.BackingChanged();
  target.Raise();
}

void TileResPicture(BackgroundSurface& target, int tileId) {
  const QImage tile = pictures::TileImage(tileId, target.DevicePixelRatio());
  QImage& img = PrepareBacking(target);
  const QSize tileSize = pictures::TileSize(tileId);
  const int th = tileSize.height() * kTwipsPerPixel, tw = tileSize.width() * kTwipsPerPixel;
  if (tile.isNull() || th <= 0 || tw <= 0 || img.isNull()) return;
  const int h = target.TwipsSize().height(), w = target.TwipsSize().width();
  QPainter p(&img);
  // Source mode copies the tile's pixels, alpha included, instead of blending them over what was
  // there.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  // The steps are in twips and each origin is turned into logical pixels; the inclusive bounds
  // also draw the partly visible tiles at the right and bottom edges.
  for (int y = 0; y <= h; y += th)
    for (int x = 0; x <= w; x += tw)
      p.drawImage(
          QPointF(static_cast<double>(x) / kTwipsPerPixel, static_cast<double>(y) / kTwipsPerPixel),
          tile);
  p.end();
  target.BackingChanged();
}

std::optional<NamedColour> NamedColor(int index) {
  if (index < 1001 || index > 1025) return std::nullopt;
  const ColourRow& row = kNamedColours[static_cast<std::size_t>(index - 1001)];
  return NamedColour{row.name, row.r + 256 * row.g + 65536 * row.b};
}

void SetDeckPicLink(DeckPicLink link) { CardControls() = std::move(link); }

void ApplyDeckPic() {
  if (!CardControls() || !oData) return;
  // DeckPic() is called again for each of the 104 cards.
  for (int card = 0; card <= 103; ++card) CardControls()(card, oData->DeckPic());
}

}  // namespace mGen1
}  // namespace core
