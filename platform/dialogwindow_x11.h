#pragma once
// What a dialog's native window says to an X11 window manager beyond Qt's own hints.
class QWidget;

namespace platform {

// Called as the dialog is about to map (a no-op off X11): no task-bar or pager entry of its own,
// and, for a window manager known to ignore the hints' "no minimise" (Openbox keeps minimise
// for every dialog), a window type it draws without minimise or maximise.
void PrepareDialogWindow(QWidget& dialog);

// Until `dialog` is active, keys the X server still delivers to the program's other windows
// (the table or the leaving splash, blocked behind the modal dialog) are kept, and `dialog`
// takes them as it becomes active: the window manager focuses a new window a moment after it
// maps. A no-op off X11.
void SendKeysToUntilActive(QWidget& dialog);

}  // namespace platform
