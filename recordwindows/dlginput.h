#pragma once
// dlGInput: the name input of the players window. Opened with an empty text it adds a player;
// opened with a player's name it renames that player, the score file first.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace recordwindows {

class dlGInput : public QDialog {
 public:
  static constexpr int kMaxNameLength = 25;

  explicit dlGInput(QWidget* owner = nullptr);

  // The prompt into Label1; the initial text into Text1, all of it selected.
  void Prepare(const QString& prompt, const QString& initial);
  void Form_Load();
  // Remembers the name the dialog was opened with, once: a message box that takes the focus
  // and gives it back must not turn an Add into a rename.
  void Form_Activate();
  void OKButton_Click();
  void CancelButton_Click();

  QLabel* Label1() const { return label1_; }
  QLineEdit* Text1() const { return text1_; }
  QPushButton* OKButton() const { return okButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool Refuse(const QString& message);

  QString initial_;
  QString openedWith_;  // empty when adding; the player's name when renaming
  bool remembered_ = false;
  QLabel* label1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

// Shows the dialog modally with the prompt ("Add Player", "Edit Player") and initial text;
// returns when it closes. What it changed is in the settings and the score files.
void ShowInputDialog(const QString& prompt, const QString& initial, QWidget* owner = nullptr);

}  // namespace recordwindows
