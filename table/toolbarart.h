#pragma once
// The pictures of the toolbar (image list ils_Toolbar, keyed by name) and the application icon.
#include <QIcon>
#include <QString>

namespace table {

// The toolbar picture named "New", "Select", "Restart", "Autoplay", "Redo", "Undo", "Stop",
// "Back", "Forward", "Statistics" or "Help", at 16 x 16 logical pixels and twice that; the won
// dialog's toolbar also draws "Highscore" and "Close" from here.
QIcon ToolbarPicture(const QString& name);
// The program's icon at every size the art holds.
QIcon ApplicationIcon();

}  // namespace table
