#pragma once
// The table area's layout in twips (15 to a logical pixel), worked out from the window's inner
// size; the widgets are placed from these values and never read back.
#include "platform/twips.h"

namespace table {

using platform::kTwipsPerPixel;
inline constexpr int kSurfaceWidth = 15480;   // PicBack, never resized
inline constexpr int kSurfaceHeight = 11205;
inline constexpr int kToolbarBand = 380;      // PicMain's top below a shown toolbar

struct TableLayout {
  // PicMain, in the window's client area.
  double MainLeft = 0;
  double MainTop = 0;
  double MainWidth = 0;
  double MainHeight = 0;
  // PicBack, inside PicMain; Left may be negative (the surface is cut at both sides).
  double BackLeft = 0;
  double BackTop = 0;
};

// The surface centred across the table area, 20 twips left of the exact centre.
inline double PicBackLeft(double mainInnerWidth) {
  return (mainInnerWidth - kSurfaceWidth) / 2.0 - 20.0;
}

// mGen.LayoutTable's arithmetic. Minimised, PicMain keeps `previous` and only PicBack moves.
inline TableLayout LayoutFor(double innerWidth, double innerHeight, int showToolbar, bool minimised,
                             const TableLayout& previous) {
  TableLayout l = previous;
  if (!minimised) {
    l.MainWidth = innerWidth;
    l.MainLeft = 0;
    l.MainTop = showToolbar * kToolbarBand;
    l.MainHeight = innerHeight - showToolbar * kToolbarBand;
  }
  l.BackTop = 0;
  l.BackLeft = PicBackLeft(l.MainWidth);
  return l;
}

}  // namespace table
