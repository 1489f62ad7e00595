#pragma once
// The drawing routines behind cData's backgrounds and card backs: the gradient and tiled
// backgrounds, colour components, the named colours, and handing a new back to every card.
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/bgsurface.h"

namespace core {

// One row of the named colour table: its name and its colour value (red + 256 x green +
// 65536 x blue, red in the low byte unlike QRgb).
struct NamedColour {
  QString name;
  std::int32_t colour = 0;
};

// Converts a colour value to a QColor (a value outside 0 to 16777215 is black).
QColor ColourFromValue(std::int32_t colour);
std::int32_t ValueFromColour(const QColor& colour);

namespace mGen1 {

// Paints the whole surface in 256 bands from the colour at the top to black at the bottom when
// fade is exactly 1, or in the colour alone; then raises the surface.
void GradientFill(BackgroundSurface& target, std::int32_t colour, std::int16_t fade);
// Component n (1 red, 2 green, 3 blue) of a colour value, or -1 for another n or a colour
// outside 0 to 16777215.
std::int16_t ColorPart(std::int32_t colour, int n);
// Tiles the background tile over the surface from its top left corner, at the tile's own size.
// An id that is no tile paints nothing.
void TileResPicture(BackgroundSurface& target, int tileId);
// The named colour of index 1001 to 1025, or nothing.
std::optional<NamedColour> NamedColor(int index);

// The card controls' side of ApplyDeckPic: the engine registers a link that sets card
// control `card` (0 to 103) to the given back.
using DeckPicLink = std::function<void(int card, const QPixmap& back)>;
void SetDeckPicLink(DeckPicLink link);
// Gives every card control 0 to 103, in index order, a fresh oData->DeckPic().
void ApplyDeckPic();

}  // namespace mGen1
}  // namespace core
