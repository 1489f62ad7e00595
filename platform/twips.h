#pragma once
// The unit of the table and of every window's layout: 15 twips to a logical pixel.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }

inline QRect Twips(int x, int y, int w, int h) {
  return QRect(x / kTwipsPerPixel, y / kTwipsPerPixel, w / kTwipsPerPixel, h / kTwipsPerPixel);
}

inline QPoint TwipsPoint(int x, int y) { return QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel); }

inline QSize TwipsSize(int w, int h) { return QSize(w / kTwipsPerPixel, h / kTwipsPerPixel); }

}  // namespace platform
