#include "platform/keyhandover.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {
KeyHandOver* gDialogKeyHandOver = nullptr;
}  // namespace

KeyHandOver::KeyHandOver() : KeyHandOver(kFocusWaitMs, WindowSystemKeys{}) {}

KeyHandOver::KeyHandOver(int focusWaitMs, WindowSystemKeys windowSystem)
    : focusWaitMs_(focusWaitMs), windowSystem_(std::move(windowSystem)) {}

KeyHandOver::~KeyHandOver() {
  catch_.reset();
  delete keysWait_.data();
  delete leaveWait_.data();
}

void KeyHandOver::Expect() {
  if (expecting_) return;
  expecting_ = true;
  // Caught from now, not only once the dialog shows: the table comes up first, the window
  // manager may focus it, and Qt would give it the keys typed meanwhile.
  if (windowSystem_.Catch && !catch_)
    catch_ = windowSystem_.Catch([this](QByteArray key) { Caught(std::move(key)); },
                                 [this] { SentBack(); });
}

void KeyHandOver::Abandon() {
  if (!expecting_) return;
  expecting_ = false;
  catch_.reset();
  kept_.clear();
}

bool KeyHandOver::Keep(const QKeyEvent& key) {
  if (!expecting_ || (key.type() == QEvent::KeyRelease && kept_.empty())) return false;
  kept_.push_back({std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.text(),
                                               key.isAutoRepeat(), key.count()),
                   {}});
  return true;
}

void KeyHandOver::LeaveOnceAnotherIsActive(QWidget& window, std::function<void()> leave) {
  // Hidden at once, a window that holds the keyboard would hand it to the window manager for
  // the moment the next window takes to come up and be focused, and the keys typed then would
  // be lost; so it goes once the focus has moved straight from it to another of ours.
  if (!window.isVisible() || !window.isActiveWindow()) {
    leave();
    return;
  }
  leaveWait_ = new ActivationWait(window, ActivationWait::Until::AnotherIsActive, focusWaitMs_,
                                  [leave = std::move(leave)](bool) { leave(); });
}

void KeyHandOver::DialogShown(QWidget& dialog) {
  if (!expecting_) return;
  expecting_ = false;
  dialog_ = &dialog;
  if (dialog.isActiveWindow() && kept_.empty()) {
    catch_.reset();  // nothing kept, and from now on the keys reach it their usual way
    return;
  }
  keysWait_ = new ActivationWait(dialog, ActivationWait::Until::ItIsActive, focusWaitMs_,
                                 [this](bool active) { HandKeys(active); });
}

void KeyHandOver::HandKeys(bool toDialog) {
  std::vector<KeptKey> keys;
  keys.swap(kept_);
  QWidget* dialog = dialog_;
  dialog_ = nullptr;
  if (!toDialog || !dialog) {  // closed before it had them: they were for it alone
    catch_.reset();
    return;
  }
  QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
  for (KeptKey& key : keys) {
    // Posted, in order, behind whatever the activation still has to do, as keys typed there come.
    if (key.typed) {
      QCoreApplication::postEvent(focus, key.typed.release());
    } else if (windowSystem_.Send) {
      windowSystem_.Send(*dialog, key.windowSystem);
      ++inFlight_;
    }
  }
  // From now on keys go their usual way, to the dialog if it has the keyboard; those the window
  // system has already given the program follow the ones sent again, through the server.
  if (inFlight_ == 0) {
    catch_.reset();
    return;
  }
  forwarding_ = true;
  forwardTo_ = dialog;
}

void KeyHandOver::Caught(QByteArray key) {
  if (!forwarding_) {
    kept_.push_back({nullptr, std::move(key)});
    return;
  }
  if (forwardTo_ && windowSystem_.Send) {
    windowSystem_.Send(*forwardTo_, key);
    ++inFlight_;
    return;
  }
  // The dialog has gone: nothing sent to it comes back.
  StopForwarding();
}

void KeyHandOver::SentBack() {
  if (forwarding_ && --inFlight_ <= 0) StopForwarding();
}

void KeyHandOver::StopForwarding() {
  forwarding_ = false;
  inFlight_ = 0;
  catch_.reset();
}

void KeyHandOver::TimeUp() {
  if (keysWait_) keysWait_->TimeUp();
  if (leaveWait_) leaveWait_->TimeUp();
}

void SetDialogKeyHandOver(KeyHandOver* handOver) { gDialogKeyHandOver = handOver; }
KeyHandOver* DialogKeyHandOver() { return gDialogKeyHandOver; }

}  // namespace platform
