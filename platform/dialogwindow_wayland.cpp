#include "platform/dialogwindow_wayland.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr Qt::WindowStates kSizedByCompositor = Qt::WindowMaximized | Qt::WindowFullScreen;

// Rides on a dialog's native window under Wayland.
class WaylandDialogStates : public QObject {
 public:
  static constexpr char kMark[] = "deckmoorWaylandDialogStates";

  static void Attach(QWidget& dialog) {
    if (dialog.property(kMark).toBool()) return;
    dialog.setProperty(kMark, true);
    new WaylandDialogStates(dialog);
  }

 private:
  explicit WaylandDialogStates(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.installEventFilter(this);
  }

 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange) {
      leaving_ = (dialog_.windowState() & kSizedByCompositor) != 0;
      if (leaving_) dialog_.update();
    } else if (event->type() == QEvent::Resize && !(dialog_.windowState() & kSizedByCompositor) &&
               dialog_.size() != dialog_.maximumSize()) {
      // An edge dragged: a client may answer a resize with a smaller size, its own.
      QMetaObject::invokeMethod(
          &dialog_, [d = &dialog_] { d->resize(d->maximumSize()); }, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Paint && leaving_) {
      // The compositor takes the request back to normal only once the maximised size is on
      // the screen (earlier it counts the window as normal still and does nothing); the paint
      // under way is sent with it.
      leaving_ = false;
      QMetaObject::invokeMethod(
          &dialog_,
          [d = &dialog_] { d->setWindowState(d->windowState() & ~kSizedByCompositor); },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& dialog_;
  bool leaving_ = false;
};

}  // namespace

void PrepareWaylandDialogWindow(QWidget& dialog) {
  if (!dialog.isWindow() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    return;
  QWindow* window = dialog.windowHandle();
  if (!window) return;
  // The native window takes any size the compositor names (a maximised window answering with
  // another size ends the connection); the widget keeps its fixed size for everything else.
  window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  WaylandDialogStates::Attach(dialog);
}

}  // namespace platform
