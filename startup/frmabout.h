#pragma once
// frmAbout: the modal about box with the product name and the program's picture.
#include <QDialog>

class QLabel;
class QPushButton;

namespace startup {

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* parent = nullptr);
  QLabel* lblName() const { return lblName_; }
  QPushButton* cmdOK() const { return cmdOK_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QLabel* lblName_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
};

// Shows the about box modally; returns when it is closed.
void ShowAbout(QWidget* parent);
void UnloadAbout();

}  // namespace startup
