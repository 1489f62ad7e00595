#include "platform/activationwait.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace platform {

ActivationWait::ActivationWait(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
  dialog.installEventFilter(this);
  QTimer::singleShot(dialog.isActiveWindow() ? 0 : kFocusWaitMs, this, [this] { End(true); });
}

bool ActivationWait::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &dialog_) {
    if (event->type() == QEvent::WindowActivate) End(true);
    if (event->type() == QEvent::Hide) End(false);  // closed before it had it: it was for it alone
  }
  return false;
}

void ActivationWait::End(bool run) {
  if (ended_) return;
  ended_ = true;
  if (run) Activated();
  deleteLater();
}

}  // namespace platform
