#pragma once
// The application's widget style, and styles that change a few of its measures for one widget.
#include <QStyle>
#include <utility>
#include <vector>

class QWidget;

namespace platform {

// The platform's own style, with the toolbar overflow arrows made on first use: a menu bar and a
// toolbar each ask for their arrow when built, and the style reads it from a picture file through
// the image-plugin machinery (milliseconds before the first window), although the arrow shows
// only in a window too narrow for its menus. Call once, after the application object exists and
// before the first widget.
void InstallWidgetStyle();

// Gives `widget` (not its children) the application's style with these measures in place of the
// style's own; the style lives as long as the widget.
using StyleMeasures = std::vector<std::pair<QStyle::PixelMetric, int>>;
void SetStyleMeasures(QWidget* widget, StyleMeasures measures);

}  // namespace platform
