#pragma once
// The pictures of the splash and the about box, drawn at the device pixel ratio from the
// embedded art (application icon, card faces) so they stay crisp on HiDPI screens.
#include <QPixmap>
#include <QSizeF>

namespace startup {

enum class BrandArt {
  Emblem,  // the application's emblem: its icon at a large size
  Words,   // the product's name as a word mark
  Fan,     // two Aces fanned
};

QPixmap BrandPicture(BrandArt which, QSizeF logical, qreal dpr);

}  // namespace startup
