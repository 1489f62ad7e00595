#include "platform/typeahead.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/activationwait.h"
#include "platform/dialogwindow_x11.h"
#include <memory>
#include <vector>

namespace platform {

namespace {
using Keys = std::vector<std::unique_ptr<QKeyEvent>>;

bool gExpecting = false;
Keys& Held() {
  static Keys keys;
  return keys;
}

// Gives the keys to the dialog once it is active, as keys typed there would come. Given sooner,
// a Return would close the dialog before the window manager had focused it, and the focus it
// then gives back would reach a window the program already counts as gone.
class ReplayWhenActive : public ActivationWait {
 public:
  ReplayWhenActive(QWidget& dialog, Keys keys) : ActivationWait(dialog), keys_(std::move(keys)) {}

 private:
  void Activated() override {
    QWidget* target = Dialog().focusWidget() ? Dialog().focusWidget() : &Dialog();
    // Posted, in order, behind whatever the activation still has to do.
    for (auto& key : keys_) QCoreApplication::postEvent(target, key.release());
    keys_.clear();
  }

  Keys keys_;
};
}  // namespace

void ExpectTypeAhead() { gExpecting = true; }

void HoldTypeAhead(const QKeyEvent& key) {
  Held().push_back(std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.text(),
                                               key.isAutoRepeat(), key.count()));
}

void ReplayTypeAhead(QWidget& dialog) {
  Keys keys;
  keys.swap(Held());
  gExpecting = false;
  SendKeysToUntilActive(dialog);
  if (!keys.empty()) new ReplayWhenActive(dialog, std::move(keys));
}

bool HasTypeAhead() { return gExpecting || !Held().empty(); }
bool HasHeldKeys() { return !Held().empty(); }

}  // namespace platform
