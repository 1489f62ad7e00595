#pragma once
// ActivationWait: work held for a dialog the program has just shown until the window manager
// has focused it, which comes a moment after the window maps. The work runs once, when the
// dialog becomes active (on the next turn if it already is), or after kFocusWaitMs for a window
// manager that never focuses it; a dialog hidden first drops it. The waiting object is the
// dialog's child and deletes itself when done.
#include <QObject>

class QEvent;
class QWidget;

namespace platform {

// How long the program waits for the window manager to focus a window it has just shown before
// it goes on without: the keys kept for the window are handed over, the splash goes.
inline constexpr int kFocusWaitMs = 2000;

class ActivationWait : public QObject {
 public:
  explicit ActivationWait(QWidget& dialog);
  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  QWidget& Dialog() const { return dialog_; }
  // The held work: the dialog is active, or the wait is over.
  virtual void Activated() = 0;

 private:
  void End(bool run);

  QWidget& dialog_;
  bool ended_ = false;
};

}  // namespace platform
