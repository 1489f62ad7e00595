#pragma once
// The embedded pictures by kind and id (see art/artresources.h for the paths). Each picture is
// made at 1x and 2x; a ratio above 1 takes the 2x one, so pictures stay crisp on HiDPI screens.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <array>

namespace core::pictures {

inline constexpr std::array<int, 16> kCardBacks{501, 502, 503, 511, 512, 521, 522, 523,
                                                531, 532, 533, 541, 542, 543, 544, 545};
inline constexpr int kDefaultBack = 531;
inline constexpr std::array<int, 33> kTiles{1,  2,  3,  4,  5,  11, 12, 13, 21, 22, 23,
                                            24, 25, 31, 32, 33, 34, 41, 42, 43, 51, 52,
                                            53, 54, 55, 61, 62, 63, 64, 65, 71, 72, 73};
inline constexpr int kDefaultBackground = 1007;

bool IsCardBack(int id);
bool IsTile(int id);

// The ratio pictures are served at when a caller gives none: 2 on any screen with a device
// pixel ratio above 1, else 1.
qreal ScreenRatio();

// Each returns a fresh picture with its device pixel ratio set, or a null one for an id of
// another kind. A ratio of 0 means ScreenRatio().
QImage FaceImage(int image, qreal ratio = 0);    // 1 to 52
QImage HolderImage(int number, qreal ratio = 0); // 0 to 17
QImage BackImage(int id, qreal ratio = 0);       // a card back id
QImage TileImage(int id, qreal ratio = 0);       // a tile id
// Each picture is read on its first request and kept. Drops them (for measuring a cold start).
void ForgetDecoded();

// Reads one embedded picture of our raw format (see art/artresources.h); null when the path
// holds none or the data is damaged.
QImage ReadPicture(const QString& resourcePath);

// The application icon at every embedded size (16 to 256 pixels), from the raw pictures.
QIcon AppIcon();

// A tile's size in logical pixels; empty for an id that is no tile.
QSize TileSize(int id);

}  // namespace core::pictures
