#pragma once
// The unit of the table and of every window's layout: 15 twips to a logical pixel.
#include <QRect>
#include <QSize>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

inline QRect Twips(int x, int y, int w, int h) {
  return QRect(x / kTwipsPerPixel, y / kTwipsPerPixel, w / kTwipsPerPixel, h / kTwipsPerPixel);
}

inline QSize TwipsSize(int w, int h) { return QSize(w / kTwipsPerPixel, h / kTwipsPerPixel); }

}  // namespace platform
