#pragma once
// KeyHandOver: the keyboard passing from the splash to the first dialog. A key that ends the
// splash may have keys typed right behind it, and the dialog that shows next (the chooser) is
// focused by the window manager a moment after it maps. Until then the keys land on the splash
// (kept here as Qt gave them) or, once the modal dialog is up, on the windows it blocks, where Qt
// would drop them (caught from the window system and kept here too). They reach the dialog in the
// order typed once it is active, never sooner: a Return acting on a dialog the window manager has
// not focused yet would close it, and the focus it then gives back reaches a window the program
// already counts as gone. The splash itself stays up until another of the program's windows has
// the keyboard, so the window manager never holds it in between. The start-up owns the one
// hand-over; the dialog frame tells it of every dialog that shows.
//
// However the splash ended (a key, a click, its timer), the keys from then on are the dialog's:
// from that moment the window system's keys are caught whichever window Qt would give them to
// (the table, once it is up and focused, would take them as its own).
#include <QByteArray>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "platform/activationwait.h"
#include "platform/dialogwindow_x11.h"

class QKeyEvent;
class QWidget;

namespace platform {

class KeyHandOver {
 public:
  // How the keys the window system gives the program's windows are caught and given back: the
  // X11 ones unless a test brings its own.
  struct WindowSystemKeys {
    std::function<std::unique_ptr<WindowSystemKeyCatch>(std::function<void(QByteArray)>,
                                                         std::function<void()>)>
        Catch = CatchWindowSystemKeys;
    std::function<void(QWidget&, const QByteArray&)> Send = SendWindowSystemKey;
  };

  KeyHandOver();
  KeyHandOver(int focusWaitMs, WindowSystemKeys windowSystem);
  ~KeyHandOver();
  KeyHandOver(const KeyHandOver&) = delete;
  KeyHandOver& operator=(const KeyHandOver&) = delete;

  // The splash has ended: the keys from now on are for the next dialog to show. Called again, it
  // changes nothing.
  void Expect();
  // No dialog is coming after all: the keys kept are dropped and the window system's go their
  // usual way again.
  void Abandon();
  // While keys are expected, keeps a copy of `key` (a release only once a key is kept, so the
  // release of the key that ended the splash stays out); true when it was kept.
  bool Keep(const QKeyEvent& key);
  // Runs `leave` once another of the program's windows has the keyboard, or the wait is over; at
  // once when `window` is hidden or does not hold the keyboard.
  void LeaveOnceAnotherIsActive(QWidget& window, std::function<void()> leave);

  // `dialog` shows. When keys are expected it takes them, with those the window system gives the
  // program's windows until it is active, as it becomes active (or the wait is over); hidden
  // before that, it drops them.
  void DialogShown(QWidget& dialog);

  // True from Expect until a dialog has shown.
  bool Expecting() const { return expecting_; }
  // Ends the waits running now as their timers would.
  void TimeUp();

 private:
  // As Qt gave it to the splash, or as the window system gave it to a window the dialog blocks.
  struct KeptKey {
    std::unique_ptr<QKeyEvent> typed;
    QByteArray windowSystem;
  };
  void HandKeys(bool toDialog);
  void Caught(QByteArray key);
  void SentBack();
  // The keys go their usual way again.
  void StopForwarding();

  int focusWaitMs_;
  WindowSystemKeys windowSystem_;
  bool expecting_ = false;
  std::vector<KeptKey> kept_;
  QPointer<QWidget> dialog_;  // the dialog the kept keys are for, while it is waited for
  std::unique_ptr<WindowSystemKeyCatch> catch_;
  // Once handed over, the window system's keys go on being caught and sent behind the kept ones
  // until these are back, so a key typed meanwhile cannot overtake them.
  bool forwarding_ = false;
  QPointer<QWidget> forwardTo_;
  int inFlight_ = 0;
  QPointer<ActivationWait> keysWait_;
  QPointer<ActivationWait> leaveWait_;
};

// The hand-over every framed dialog reports to as it shows (none when null): set by its owner.
void SetDialogKeyHandOver(KeyHandOver* handOver);
KeyHandOver* DialogKeyHandOver();

}  // namespace platform
