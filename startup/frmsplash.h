#pragma once
// frmSplash: the borderless start picture shown in front of the already built table. The first
// timer tick, click or character key unloads it and brings up the table once; its window goes
// when another of the program's windows has the keyboard.
#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;
namespace platform {
class KeyHandOver;
}

namespace startup {

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  // onDone runs once, after the splash has been unloaded (mLoad.ShowMain in the program). The
  // keys typed once it has ended, however it ended, are kept in `keys` for the dialog that shows
  // next.
  frmSplash(platform::KeyHandOver& keys, std::function<void()> onDone);
  QLabel* lblVersion() const { return lblVersion_; }
  // The three ways out: the first unloads the splash and runs onDone.
  void Timer1_Timer() { Finish(); }
  QTimer& Timer1() { return timer1_; }
  bool Finished() const { return finished_; }
  void setVisible(bool visible) override;
  // Hides and deletes the window now, finished or not.
  void Leave();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void Finish();

  platform::KeyHandOver& keys_;
  std::function<void()> onDone_;
  QLabel* lblVersion_ = nullptr;
  QString version_;
  QTimer timer1_;
  bool finished_ = false;
  bool askedForKeyboard_ = false;
};

// The loaded splash, or null.
frmSplash* Splash();
void LoadSplash(platform::KeyHandOver& keys, std::function<void()> onDone);
void UnloadSplash();

}  // namespace startup
