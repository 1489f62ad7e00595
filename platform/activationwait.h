#pragma once
// ActivationWait: work held until the window manager has moved the keyboard, which comes a moment
// after a window maps: to a dialog the program has just shown, or away from a window that holds
// it to another of the program's windows. The work runs once: when that has happened (on the next
// turn if it already has), or after the wait's length for a window manager that never does it; a
// dialog hidden before it had the keyboard drops it. The waiting object is the window's child and
// deletes itself when done.
#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace platform {

// How long the program waits for the window manager to focus a window it has just shown before
// it goes on without: the keys kept for the window are handed over, the splash goes.
inline constexpr int kFocusWaitMs = 2000;

class ActivationWait : public QObject {
 public:
  enum class Until {
    ItIsActive,       // the window itself has the keyboard
    AnotherIsActive,  // another of the program's windows has it
  };
  // done(true): the keyboard has moved, or the wait is over; done(false): the window was hidden
  // before it had the keyboard (ItIsActive only).
  using Done = std::function<void(bool)>;

  ActivationWait(QWidget& window, Until until, int waitMs, Done done);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // What the wait's timer does: the window manager has not moved the keyboard in time.
  void TimeUp() { End(true); }

 private:
  void End(bool run);

  QWidget& window_;
  Done done_;
};

// Under Wayland, where a compositor focuses a window as it first draws it and gives the keyboard
// to a dialog only when its owner is already on the screen (mutter takes it back for an owner
// that comes up after the dialog), runs the event loop until `window` has the keyboard or
// kFocusWaitMs have gone by, so a dialog shown next over it takes the keyboard. At once off
// Wayland, or when `window` is hidden or already active.
void AwaitKeyboard(QWidget& window);

}  // namespace platform
