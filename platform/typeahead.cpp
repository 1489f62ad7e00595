#include "platform/typeahead.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <memory>
#include <vector>

namespace platform {

namespace {
std::vector<std::unique_ptr<QKeyEvent>>& Held() {
  static std::vector<std::unique_ptr<QKeyEvent>> keys;
  return keys;
}
}  // namespace

void HoldTypeAhead(const QKeyEvent& key) {
  Held().push_back(std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.text(),
                                               key.isAutoRepeat(), key.count()));
}

void ReplayTypeAhead(QWidget& dialog) {
  std::vector<std::unique_ptr<QKeyEvent>> keys;
  keys.swap(Held());
  QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
  // Posted, in order, behind whatever the showing dialog still has to do.
  for (auto& key : keys) QCoreApplication::postEvent(target, key.release());
}

bool HasTypeAhead() { return !Held().empty(); }

}  // namespace platform
