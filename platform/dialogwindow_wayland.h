#pragma once
// What a dialog's native window does under a Wayland compositor, where Qt draws the title bar
// itself and offers minimise and maximise on every window whatever its hints say.
class QWidget;

namespace platform {

// Called as the dialog is about to map (a no-op off Wayland). A maximised or full-screen state the
// compositor configures is answered at the size it names, as the protocol demands (a fixed-size
// answer ends the connection, and the program with it), and the dialog then asks to be normal
// again; a minimised dialog, which the compositor gives no way back, is mapped again at once.
void PrepareWaylandDialogWindow(QWidget& dialog);

}  // namespace platform
