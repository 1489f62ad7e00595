#pragma once
// How every dialog of the program is framed: owned by the window it serves (transient for it,
// so it stays above it and comes back with it), a close box and no minimise or maximise, a fixed
// size, the program's icon and the windows' Tahoma.
#include <QFont>
#include <QIcon>
#include <QSize>

class QWidget;

namespace platform {

// Tahoma at the given size (8.25 unless told).
QFont Tahoma(double points = 8.25, bool bold = false);

// Frames `dialog` as a fixed dialog of `clientSize` pixels owned by `owner` (the active window
// when null), carrying `icon`, in Tahoma 8.25.
void FrameDialog(QWidget& dialog, QWidget* owner, QSize clientSize, const QIcon& icon);

// Shows `box` centred on the primary screen.
void CentreOnScreen(QWidget& box);

}  // namespace platform
