#pragma once
// frmOrgFav, "Organize Favorites": every game on the left, the stored numbers of the chosen
// game on the right, and Clear Favorites, which deletes them all without asking.
#include <QDialog>

class QPushButton;
class QTimer;
class QTreeView;
class QTreeWidget;

namespace records {
class FavNumbersModel;
}  // namespace records

namespace recordwindows {

class frmOrgFav : public QDialog {
 public:
  explicit frmOrgFav(QWidget* owner = nullptr);

  // Form.Load: the favourites read, the games listed, the selected game's numbers shown.
  void Form_Load();
  void FillGames();
  void UpdateLVFav(const QString& gName);
  void cmdClear_Click();
  // Every 500 ms: Clear Favorites is on exactly while favourites are stored.
  void Timer1_Timer();

  QTreeWidget* lvGames() const { return lvGames_; }
  QTreeView* lvFav() const { return lvFav_; }
  QPushButton* cmdClear() const { return cmdClear_; }
  QPushButton* cmdClose() const { return cmdClose_; }
  QTimer* Timer1() const { return timer1_; }

 private:
  QTreeWidget* lvGames_ = nullptr;
  QTreeView* lvFav_ = nullptr;
  records::FavNumbersModel* favNumbers_ = nullptr;
  QPushButton* cmdClear_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  QTimer* timer1_ = nullptr;
};

// Favorites > Organize Favorites: the window over its owner, modal.
void ShowOrgFav(QWidget* owner);

}  // namespace recordwindows
