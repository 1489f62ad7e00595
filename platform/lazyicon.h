#pragma once
// An icon made the first time it is drawn or measured. Pictures that are not seen before a
// window shows (the toolbar's, the window icon, the style's overflow arrows) cost nothing at
// start-up: no decoding, no drawing, no image plugins.
#include <QIcon>
#include <functional>

namespace platform {

// `make` runs once, on the first use; the icon answers "not null" before that without making it.
// `make` must give an icon with pictures.
QIcon LazyIcon(std::function<QIcon()> make);

}  // namespace platform
