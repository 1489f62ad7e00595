#pragma once
// frmPlayers, "Players": the stored players; a new one, a new name, a player deleted with
// their results, and the current player chosen. Every change is stored at once.
#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace recordwindows {

class frmPlayers : public QDialog {
 public:
  explicit frmPlayers(QWidget* owner = nullptr);

  void Form_Load();
  // The listed players (non-empty slots, each once); the current one selected, and then
  // Delete off when it is.
  void FillPlayers();
  void lvPlayer_ItemClick(const QListWidgetItem* item);
  void cmdAdd_Click();
  void cmdEdit_Click();
  void cmdDelete_Click();
  void cmdSelect_Click();
  void cmdCancel_Click();

  QListWidget* lvPlayer() const { return lvPlayer_; }
  QToolButton* cmdAdd() const { return cmdAdd_; }
  QToolButton* cmdEdit() const { return cmdEdit_; }
  QToolButton* cmdDelete() const { return cmdDelete_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  QPushButton* cmdSelect() const { return cmdSelect_; }

 private:
  // The selected player's name; empty when none is selected.
  QString Selected() const;

  QListWidget* lvPlayer_ = nullptr;
  QToolButton* cmdAdd_ = nullptr;
  QToolButton* cmdEdit_ = nullptr;
  QToolButton* cmdDelete_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdSelect_ = nullptr;
};

// Tools > Players: the window over its owner, modal.
void ShowPlayers(QWidget* owner);

}  // namespace recordwindows
