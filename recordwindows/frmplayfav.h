#pragma once
// frmPlayFav, "Play from Favorites": one game chosen from a list, its stored numbers, and Play,
// which deals the chosen number again for the current player.
#include <QDialog>

#include "core/gamestarthooks.h"

class QComboBox;
class QPushButton;
class QTreeView;

namespace records {
class FavNumbersModel;
}  // namespace records

namespace recordwindows {

class frmPlayFav : public QDialog {
 public:
  // hooks.StartGame deals the chosen favourite (mGen.StartGame in the program).
  explicit frmPlayFav(core::GameStartHooks hooks, QWidget* owner = nullptr);

  void Form_Load();
  void FillGames();
  // Play off; the numbers of gName; Play on, the last one selected, when there are any.
  void UpdateLVFav(const QString& gName);
  void cmdPlay_Click();

  QComboBox* cmGames() const { return cmGames_; }
  QTreeView* lvFav() const { return lvFav_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  QPushButton* cmdPlay() const { return cmdPlay_; }

 private:
  core::GameStartHooks hooks_;
  QComboBox* cmGames_ = nullptr;
  QTreeView* lvFav_ = nullptr;
  records::FavNumbersModel* favNumbers_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdPlay_ = nullptr;
};

// Favorites > Play from Favorites: the window over its owner, modal.
void ShowPlayFav(core::GameStartHooks hooks, QWidget* owner);

}  // namespace recordwindows
