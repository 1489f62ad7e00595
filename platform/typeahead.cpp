#include "platform/typeahead.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/dialogwindow_x11.h"
#include <memory>
#include <vector>

namespace platform {

namespace {
bool gExpecting = false;
std::vector<std::unique_ptr<QKeyEvent>>& Held() {
  static std::vector<std::unique_ptr<QKeyEvent>> keys;
  return keys;
}
}  // namespace

void ExpectTypeAhead() { gExpecting = true; }

void HoldTypeAhead(const QKeyEvent& key) {
  Held().push_back(std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.text(),
                                               key.isAutoRepeat(), key.count()));
}

void ReplayTypeAhead(QWidget& dialog) {
  std::vector<std::unique_ptr<QKeyEvent>> keys;
  keys.swap(Held());
  gExpecting = false;
  SendKeysToUntilActive(dialog);
  QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
  // Posted, in order, behind whatever the showing dialog still has to do.
  for (auto& key : keys) QCoreApplication::postEvent(target, key.release());
}

bool HasTypeAhead() { return gExpecting || !Held().empty(); }
bool HasHeldKeys() { return !Held().empty(); }

}  // namespace platform
