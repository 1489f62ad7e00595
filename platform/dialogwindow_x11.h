#pragma once
// What a dialog's native window says to an X11 window manager beyond Qt's own hints, and the keys
// the X server gives the program's windows, caught before Qt sees them.
#include <QByteArray>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

// Called as the dialog is about to map (a no-op off X11): no task-bar or pager entry of its own,
// and, for a window manager known to ignore the hints' "no minimise" (Openbox keeps minimise
// for every dialog), a window type it draws without minimise or maximise.
void PrepareDialogWindow(QWidget& dialog);

// While it lives, every key press and release the window system delivers to the program goes to
// `keep` as the window system's own event instead of to Qt (which drops a key at a window a modal
// dialog blocks); `back` hears of each key the program sent coming back. Either may end the catch.
class WindowSystemKeyCatch {
 public:
  virtual ~WindowSystemKeyCatch() = default;
};
// Null off X11, where nothing is caught.
std::unique_ptr<WindowSystemKeyCatch> CatchWindowSystemKeys(std::function<void(QByteArray)> keep,
                                                            std::function<void()> back);
// Gives a caught key back to the window system, addressed to `window`, so it comes to the program
// again as typed there.
void SendWindowSystemKey(QWidget& window, const QByteArray& key);

}  // namespace platform
