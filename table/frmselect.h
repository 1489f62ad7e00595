#pragma once
// frmSelect: the game chooser. Three trees of the registered games (all, by family, the
// originals), the preview of the selected game from the picture library, the player for the
// next game; Play starts a random deal of the selected game.
#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "table/frmselect_common.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
namespace platform {
class PictureLibrary;
}

namespace table {

struct SelectHooks : GameStartHooks {
  SelectHooks() = default;
  SelectHooks(GameStartHooks start, std::function<void()> showStatistics)
      : GameStartHooks(std::move(start)), ShowStatistics(std::move(showStatistics)) {}
  // frmGameStat, modal over the chooser; empty: the Statistics button is shown disabled.
  std::function<void()> ShowStatistics;
  // Opens the picture library (null: none usable). Empty: the library beside the program.
  std::function<std::unique_ptr<platform::PictureLibrary>()> OpenPictureLibrary;
};

class frmSelect : public QDialog {
 public:
  // Builds the window; nothing is read until Form_Load.
  explicit frmSelect(SelectHooks hooks, QWidget* owner = nullptr);
  ~frmSelect() override;

  // Form.Load: the picture library, caption, players, trees and first preview, then tab TvIndex.
  void Form_Load();

  void cmdPlay_Click();
  void cmdCancel_Click();
  void cmdRules_Click();
  void cmdStat_Click();
  void SSTab1_Click();
  void NodeClick(QTreeWidgetItem* Node);

  // The text of the selected node of the visible tab's tree; empty when none is selected.
  QString SelectedGameName() const;
  // A node's Tag: the game's SiD as text, empty for a root or a family.
  static QString Tag(const QTreeWidgetItem* Node);
  // A node's key: "Main" for a root, the family name for a family, empty for a game.
  static QString Key(const QTreeWidgetItem* Node);
  // True once Play has started a game.
  bool GameStarted() const { return started_; }
  // True while the picture library is held (from Form_Load to the unload).
  bool HasPictureLibrary() const { return oPicLib_ != nullptr; }

  // --- the controls, by their names ---
  QTabWidget* SSTab1() const { return sstab1_; }
  QTreeWidget* tvwAll() const { return tvwAll_; }
  QTreeWidget* tvwGroups() const { return tvwGroups_; }
  QTreeWidget* tvwOrg() const { return tvwOrg_; }
  QGroupBox* Frame1() const { return frame1_; }
  QComboBox* imcPlayer() const { return imcPlayer_; }
  QPushButton* cmdStat() const { return cmdStat_; }
  QPushButton* cmdRules() const { return cmdRules_; }
  QFrame* Picture1() const { return picture1_; }
  QLabel* lblName() const { return lblName_; }
  QLabel* imgPick() const { return imgPick_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  QPushButton* cmdPlay() const { return cmdPlay_; }
  // The tree shown on tab 0, 1 or 2.
  QTreeWidget* Tree(int tab) const;

  // Form.Unload: releases the picture library; every way out of the dialog passes here.
  void done(int result) override;
  void reject() override;  // Escape and the close box: Cancel

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillPlayers();
  void BuildGameTrees();
  void ShowPreview();
  QTreeWidgetItem* SelectedNode() const;
  // A tree keeps its fixed place on its tab, measured from the tab control's corner.
  void PlaceTree(QTreeWidget* tree);

  SelectHooks hooks_;
  std::unique_ptr<platform::PictureLibrary> oPicLib_;
  bool started_ = false;
  bool loading_ = false;

  QTabWidget* sstab1_ = nullptr;
  QTreeWidget* tvwAll_ = nullptr;
  QTreeWidget* tvwGroups_ = nullptr;
  QTreeWidget* tvwOrg_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QComboBox* imcPlayer_ = nullptr;
  QPushButton* cmdStat_ = nullptr;
  QPushButton* cmdRules_ = nullptr;
  QFrame* picture1_ = nullptr;
  QLabel* lblName_ = nullptr;
  QLabel* imgPick_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdPlay_ = nullptr;
};

// Loads the chooser and shows it modally over `owner` (the main window, after the splash as from
// File > Select Game); returns when it has unloaded, true when it started a game.
bool ShowSelect(SelectHooks hooks, QWidget* owner = nullptr);

}  // namespace table
