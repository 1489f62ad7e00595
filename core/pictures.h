#pragma once
// The embedded pictures by kind and id (see art/artresources.h for the paths). Each picture is
// made at 1x and 2x; a ratio above 1 takes the 2x one, so pictures stay crisp on HiDPI screens.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <array>
#include <cstddef>

namespace core::pictures {

// The tiles and the card backs come in named categories, as Customize lists them: a
// category's pictures are numbered from 1 after its base (a card back's id adds kBackIdBase),
// the first `count` offered, then `unoffered` more that exist but are not offered.
struct PictureCategory {
  const char* name;
  int count;
  int base;
  int unoffered = 0;
};
inline constexpr std::array<PictureCategory, 8> kTileCategories{{{"Bricks", 5, 0},
                                                                 {"Marbles", 3, 10},
                                                                 {"Paper", 5, 20},
                                                                 {"Rocks", 4, 30},
                                                                 {"Stars", 3, 40},
                                                                 {"Surfaces", 5, 50},
                                                                 {"Water", 5, 60},
                                                                 {"Wood", 3, 70}}};
inline constexpr std::array<PictureCategory, 5> kBackCategories{{{"Flowers", 3, 0},
                                                                 {"Garden", 2, 10},
                                                                 {"Geometry", 3, 20},
                                                                 {"Misc", 3, 30},
                                                                 {"Nature", 4, 40, 1}}};
inline constexpr int kBackIdBase = 500;

template <std::size_t K>
constexpr std::size_t PictureCount(const std::array<PictureCategory, K>& categories) {
  std::size_t n = 0;
  for (const PictureCategory& c : categories) n += static_cast<std::size_t>(c.count + c.unoffered);
  return n;
}
// Every id of the categories, offered or not, in their order.
template <std::size_t N, std::size_t K>
constexpr std::array<int, N> PictureIds(const std::array<PictureCategory, K>& categories,
                                        int idBase) {
  std::array<int, N> ids{};
  std::size_t n = 0;
  for (const PictureCategory& c : categories)
    for (int i = 1; i <= c.count + c.unoffered; ++i) ids[n++] = idBase + c.base + i;
  return ids;
}

inline constexpr std::array<int, PictureCount(kBackCategories)> kCardBacks =
    PictureIds<PictureCount(kBackCategories)>(kBackCategories, kBackIdBase);
inline constexpr int kDefaultBack = 531;
inline constexpr std::array<int, PictureCount(kTileCategories)> kTiles =
    PictureIds<PictureCount(kTileCategories)>(kTileCategories, 0);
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
