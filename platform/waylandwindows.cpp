#include "platform/waylandwindows.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr Qt::WindowStates kSizedByCompositor = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr QSize kAnySize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
// Set on a window between a state sized by the compositor and the paint that shows that size.
constexpr char kLeaving[] = "deckmoorLeavingCompositorSize";

bool HasFixedSize(const QWidget& window) { return window.minimumSize() == window.maximumSize(); }

// The windows no X11 window manager offers to maximise: the dialogs (framed, message boxes, Qt's
// colour and save dialogs) and whatever keeps one size. The table and the help windows stay
// maximised as the player asks.
bool GoesBackToNormal(const QWidget& window) {
  return HasFixedSize(window) || window.windowType() == Qt::Dialog;
}

// The native window of a fixed-size widget takes any size the compositor names. Done again
// whenever the widget fixes its size anew (a message box does as it shows, after every filter
// of its show event has run), so it is checked at each show and resize.
void LetNativeWindowTakeAnySize(QWidget& window) {
  QWindow* native = window.windowHandle();
  if (native && HasFixedSize(window) && native->maximumSize() != kAnySize)
    native->setMaximumSize(kAnySize);
}

// Qt's own title bar draws the caption in a 14-pixel font from where the application's font would
// centre it across the bar, and cuts it at the three buttons on the right, 77 pixels from the
// edge.
constexpr int kTitlePixels = 14;
constexpr int kTitleButtons = 77;

int CaptionWidth(const QString& title) {
  QFont drawn = QGuiApplication::font();
  drawn.setPixelSize(kTitlePixels);
  const int centred = QFontMetrics(QGuiApplication::font()).horizontalAdvance(title);
  const int wide = QFontMetrics(drawn).horizontalAdvance(title);
  // From (width - centred) / 2 to there + wide, before width - kTitleButtons.
  return 2 * (wide + kTitleButtons) - centred;
}

// A fixed window whose controls it places itself (a framed dialog, laid out in twips, no Qt
// layout) too narrow for its caption is widened to fit it, its controls kept in the middle.
void FitCaption(QWidget& window) {
  if (!HasFixedSize(window) || window.layout() || window.windowTitle().isEmpty()) return;
  const int needed = CaptionWidth(window.windowTitle());
  const int grow = needed - window.width();
  if (grow <= 0) return;
  window.setFixedWidth(needed);
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) child->move(child->pos() + QPoint(grow / 2, 0));
}

}  // namespace

WaylandWindowRules::WaylandWindowRules(QObject* parent) : QObject(parent) {
  qApp->installEventFilter(this);
}

bool WaylandWindowRules::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::Resize &&
      type != QEvent::WindowStateChange && type != QEvent::Paint)
    return false;
  if (!watched->isWidgetType()) return false;
  auto& window = *static_cast<QWidget*>(watched);
  if (!window.isWindow()) return false;
  switch (type) {
    case QEvent::Show:
      FitCaption(window);
      LetNativeWindowTakeAnySize(window);
      break;
    case QEvent::ShowToParent:
      LetNativeWindowTakeAnySize(window);
      break;
    case QEvent::Resize:
      LetNativeWindowTakeAnySize(window);
      if (HasFixedSize(window) && !(window.windowState() & kSizedByCompositor) &&
          window.size() != window.maximumSize()) {
        // An edge dragged: a client may answer a resize with a smaller size, its own.
        QMetaObject::invokeMethod(
            &window, [w = &window] { w->resize(w->maximumSize()); }, Qt::QueuedConnection);
      }
      break;
    case QEvent::WindowStateChange:
      if ((window.windowState() & kSizedByCompositor) && GoesBackToNormal(window)) {
        window.setProperty(kLeaving, true);
        window.update();
      }
      break;
    case QEvent::Paint:
      if (window.property(kLeaving).toBool()) {
        // The compositor takes the request back to normal only once the maximised size is on
        // the screen (earlier it counts the window as normal still and does nothing); the paint
        // under way is sent with it.
        window.setProperty(kLeaving, QVariant());
        QMetaObject::invokeMethod(
            &window,
            [w = &window] { w->setWindowState(w->windowState() & ~kSizedByCompositor); },
            Qt::QueuedConnection);
      }
      break;
    default:
      break;
  }
  return false;
}

void InstallWaylandWindowRules() {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    new WaylandWindowRules(qApp);
}

}  // namespace platform
