#pragma once
// How every dialog of the program is framed: owned by the window it serves (transient for it,
// so it stays above it and comes back with it), a close box and no minimise or maximise, no
// task-bar entry of its own, a fixed size, the program's icon and the windows' Tahoma, and a
// place in the screen's middle each time it shows. The dialog takes the keyboard as it appears.
// Under Wayland the compositor places it and draws or leaves its buttons (waylandwindows.h).
// In every dialog Enter presses the focused push or picture button, else the dialog's default
// button; Escape is its reject (Cancel or Close); its labels show plain text.
#include <QFont>
#include <QIcon>
#include <QSize>

class QWidget;

namespace platform {

// Tahoma at the given size (8.25 unless told); bold draws the Tahoma bold face.
QFont Tahoma(double points = 8.25, bool bold = false);

// Frames `dialog` as a fixed dialog of `clientSize` pixels owned by `owner` (DialogOwner() when
// null), carrying `icon` (the program's icon when null), in Tahoma 8.25, centred on the
// primary screen whenever it is shown.
void FrameDialog(QWidget& dialog, QWidget* owner, QSize clientSize, const QIcon& icon);

// The ownership and manners of FrameDialog without its size, font and place, for dialogs that
// size themselves: the message boxes and Qt's colour and save dialogs, which Qt places.
void OwnDialog(QWidget& dialog, QWidget* owner);

// The window a dialog serves when its caller names none: the open modal dialog, else the active
// window, else the program's main window; null when none is shown.
QWidget* DialogOwner();
// The open modal dialog, else `owner`: a window that a dialog asks for opens over that dialog.
QWidget* ModalDialogOr(QWidget* owner);

}  // namespace platform
