/*
 * Runs a callback once, when the window manager moves the keyboard or when a timer runs out, and
 * uses that to block briefly under Wayland. ActivationWait watches the window's activate and hide
 * events, or the application's focus-window changes. End runs the callback and schedules the
 * object's deletion. AwaitKeyboard runs a local event loop that the callback quits.
 */
#include "platform/activationwait.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

ActivationWait::ActivationWait(QWidget& window, Until until, int waitMs, Done done)
    : QObject(&window), window_(window), done_(std::move(done)) {
  if (until == Until::ItIsActive) {
    window.installEventFilter(this);
    // If the window is already active, a zero wait makes the timer run done(true) on the next turn
    // of the loop.
    if (window.isActiveWindow()) waitMs = 0;
  } else {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
      // A null focus is ignored: only another window taking the keyboard ends the wait.
      if (focus && focus != window_.windowHandle()) End(true);
    });
  }
  QTimer::singleShot(waitMs, this, &ActivationWait::TimeUp);
}

bool ActivationWait::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::WindowActivate) End(true);
    if (event->type() == QEvent::Hide) End(false);  // closed before it had it: it was for it alone
  }
  return false;
}

// done_ is moved out and cleared before the call, so a later event or the timer returns at once.
// The timer is this object's child and goes with it.
void ActivationWait::End(bool run) {
  if (!done_) return;
  Done done = std::move(done_);
  done_ = nullptr;
  window_.removeEventFilter(this);
  disconnect(qGuiApp, nullptr, this, nullptr);
  deleteLater();
  done(run);
}

void AwaitKeyboard(QWidget& window) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
      !window.isVisible() || window.isActiveWindow())
    return;
  QEventLoop loop;
  // The callback checks the pointer, so it does nothing once the loop object has been destroyed.
  QPointer<QEventLoop> running = &loop;
  new ActivationWait(window, ActivationWait::Until::ItIsActive, kFocusWaitMs, [running](bool) {
    if (running) running->quit();
  });
  loop.exec();
}

}  // namespace platform
