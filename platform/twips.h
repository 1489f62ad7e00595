#pragma once
// The unit of the table and of every window's layout: 15 twips to a logical pixel.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

// A place in twips (a card's Left or Top) as the nearest whole pixel, halves to even; a place
// far off the surface, or no number, is 0 rather than a wrapped int.
inline int NearestPixel(double twips) {
  const double v = twips / kTwipsPerPixel;
  return std::abs(v) < 1e9 ? static_cast<int>(std::nearbyint(v)) : 0;
}

inline QRect Twips(int x, int y, int w, int h) {
  return QRect(x / kTwipsPerPixel, y / kTwipsPerPixel, w / kTwipsPerPixel, h / kTwipsPerPixel);
}

inline QPoint TwipsPoint(int x, int y) { return QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel); }

inline QSize TwipsSize(int w, int h) { return QSize(w / kTwipsPerPixel, h / kTwipsPerPixel); }

}  // namespace platform
