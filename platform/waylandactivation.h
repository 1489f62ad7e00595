#pragma once
// Under Wayland a window of the program is raised and given the keyboard only when the compositor
// is handed an activation token tied to an input event the program itself received (mutter and
// KWin keep to it; weston raises a dialog without one). Qt 6.4 passes on only a token it was
// started with, so a modal dialog the player minimised stayed hidden under mutter and KWin: its
// owner, blocked, answered neither a click nor a key.
#include <memory>

namespace platform {

// While it lives, a mouse button or a key pressed on a window that the application's modal dialog
// blocks, while that dialog is not the active window (minimised: xdg-shell tells the client no such
// state), asks the compositor for a token from that press and activates the dialog with it, which
// brings it back. Does nothing off Wayland or where the compositor offers no xdg_activation_v1.
// Made once, after the application and before its event loop runs; gone before the application.
class ModalDialogReturn {
 public:
  ModalDialogReturn();
  ~ModalDialogReturn();
  ModalDialogReturn(const ModalDialogReturn&) = delete;
  ModalDialogReturn& operator=(const ModalDialogReturn&) = delete;

  struct Connection;

 private:
  std::unique_ptr<Connection> connection_;
};

}  // namespace platform
