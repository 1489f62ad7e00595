#pragma once
// frmChoose, "Select a Game Number": starts a particular deal of a game chosen from the list,
// by the number the player types, for the player chosen. A number seen before replays its deal.
#include <QDialog>
#include <QString>
#include <cstdint>

#include "table/frmselect_common.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace table {

class frmChoose : public QDialog {
 public:
  // Builds the window; nothing is read until Form_Load.
  explicit frmChoose(GameStartHooks hooks, QWidget* owner = nullptr);

  // Form.Load: icon, a fresh random number selected in Text1, the range label, games, players.
  void Form_Load();

  void cmdSelect_Click();
  void cmdCancel_Click();

  // The largest game number offered: 10 to the power RangeIndex, minus 1.
  static std::int64_t MaxGameNumber();
  // True once Select has started a game.
  bool GameStarted() const { return started_; }

  // --- the controls, by their names ---
  QGroupBox* Frame1() const { return frame1_; }
  QComboBox* cmGames() const { return cmGames_; }
  QComboBox* cmPlayer() const { return cmPlayer_; }
  QLabel* lblName() const { return lblName_; }
  QLabel* lblRange() const { return lblRange_; }
  QLineEdit* Text1() const { return text1_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  QPushButton* cmdSelect() const { return cmdSelect_; }

  void reject() override;  // Escape and the close box: Cancel

 private:
  void FillGames();
  void FillPlayers();
  void RejectNumber();

  GameStartHooks hooks_;
  bool started_ = false;

  QGroupBox* frame1_ = nullptr;
  QComboBox* cmGames_ = nullptr;
  QComboBox* cmPlayer_ = nullptr;
  QLabel* lblName_ = nullptr;
  QLabel* lblRange_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdSelect_ = nullptr;
};

// Loads the number chooser and shows it modally over `owner`; returns when it has unloaded,
// true when it started a game.
bool ShowChoose(GameStartHooks hooks, QWidget* owner = nullptr);

}  // namespace table
