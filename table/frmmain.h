#pragma once
// frmMain: the card table window with its menus, toolbar, status read-out, timers and replay.
// It holds no game logic: commands go to the game flow and the move log, card mouse events to
// the play input entry. Menu items keep their indexes, separators counted, from 1.
#include <QAction>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/gamestarthooks.h"
#include "table/layout.h"

class QMenu;
class QToolBar;
namespace engine {
class EngineContext;
}

namespace table {

class PicBack;
class TableView;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  enum Menu { File, Recent, Game, Replay, Fav, Stat, Tools, Help };
  // Each menu's commands by their place in it, separators counted: the Index the handlers take.
  enum FileItem {
    kNewGame = 1,
    kSelectGame = 2,
    kRestartGame = 4,
    kCloseGame = 5,
    kSelectNumber = 7,
    kRecentGames = 9,
    kExit = 11
  };
  enum GameItem {
    kUndo = 1,
    kRedo = 2,
    kAutoplay = 4,
    kUndoAll = 6,
    kRedoAll = 7,
    kViewToolbar = 9
  };
  enum ReplayItem { kForward = 1, kBack = 2, kReplayAll = 4, kStop = 6 };
  enum FavItem { kAddToFavorites = 1, kOrganizeFavorites = 2, kPlayFromFavorites = 4 };
  enum StatItem {
    kGameStatistics = 1,
    kSessionStatistics = 2,
    kHighScores = 4,
    kLogStatistics = 6
  };
  enum ToolsItem { kCustomize = 1, kPlayers = 3, kHistory = 5 };
  enum HelpItem { kRules = 1, kContents = 2, kAbout = 4 };

  // Makes the window with its table: the engine context and the card controls that show it.
  frmMain();
  ~frmMain() override;

  // The table's one engine state, for as long as the window lives; the wiring, the dialogs and
  // tests reach the game through it.
  engine::EngineContext& Context() const { return *ctx_; }
  // The game flow as the choosers and dialogs reach it, bound to this table.
  core::GameStartHooks StartHooks();
  // At shutdown: the card controls go, and the engine reaches neither them nor the score store.
  void ReleaseEngine();

  // Form.Load: the engine start-up, then the caption ProdName.
  void Form_Load();

  // --- menu and toolbar handlers (index as in the menu, separators counted) ---
  void mFile_Click(int Index);
  void mRecent_Click(int Index);
  void mGame_Click(int Index);
  void mReplay_Click(int Index);
  void mFav_Click(int Index);
  void mStat_Click(int Index);
  void mTools_Click(int Index);
  void mHelp_Click(int Index);
  void Toolbar1_ButtonClick(int Button);

  // --- timers ---
  void tmrMain_Timer();
  void tmrTime_Timer();
  void tmrForward_Timer();
  void tmrBackward_Timer();

  // --- the widget-side game-flow routines ---
  void LayoutTable();
  void UpdateMenus();
  void UpdateToolbar();
  void StopReplay();
  void RefreshRecentMenu();

  // A dialog that another part of the program builds: its menu item runs `open` once wired.
  void SetCommand(Menu menu, int Index, std::function<void()> open);
  // What File > Exit does (the program: leave at once; tests: record it).
  void SetExitAction(std::function<void()> exit) { exit_ = std::move(exit); }

  // --- the controls, by their names ---
  QAction* mFile(int i) const { return mFile_.at(i); }
  QAction* mRecent(int i) const { return mRecent_.at(i); }
  QAction* mGame(int i) const { return mGame_.at(i); }
  QAction* mReplay(int i) const { return mReplay_.at(i); }
  QAction* mFav(int i) const { return mFav_.at(i); }
  QAction* mStat(int i) const { return mStat_.at(i); }
  QAction* mTools(int i) const { return mTools_.at(i); }
  QAction* mHelp(int i) const { return mHelp_.at(i); }
  QAction* mScore() const { return mScore_; }
  QAction* mTime() const { return mTime_; }
  QAction* mMoves() const { return mMoves_; }
  QMenu* TopMenu(int i) const { return menus_.at(i); }  // mnuFile 0 to mnuHelp 6
  QToolBar* Toolbar1() const { return toolbar_; }
  // Toolbar button 1 to 16 (a separator's action for 4, 6, 9, 13, 15).
  QAction* Button(int i) const { return buttons_.at(i); }
  QWidget* PicMain() const { return picMain_; }
  table::PicBack* PicBack() const { return picBack_; }
  QTimer& tmrForward() { return tmrForward_; }
  QTimer& tmrBackward() { return tmrBackward_; }
  const TableLayout& Layout() const { return layout_; }
  // The client area's inner size in twips, as the layout reads it.
  double InnerWidthTwips() const;
  double InnerHeightTwips() const;

  // Makes the toolbar's buttons when the window first shows.
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  struct Item {
    const char* caption;
    QKeySequence shortcut = {};
  };
  std::vector<QAction*> AddItems(QMenu* menu, Menu id, std::initializer_list<Item> items);
  void BuildMenus();
  void BuildToolbar();
  void FillToolbar();
  void Dispatch(Menu menu, int Index);
  void RunCommand(Menu menu, int Index);
  // Form.Unload's work, once the window may really close.
  void Unload();
  // A close asked while the engine is busy runs once the outermost handler has returned.
  void RunPendingClose();
  bool EngineBusy() const;
  bool Running() const;
  void ReplayStep(bool forward);

  std::unique_ptr<engine::EngineContext> ctx_;
  std::unique_ptr<TableView> view_;  // before the context goes: it shows the context's stores
  QWidget* client_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  QWidget* picMain_ = nullptr;
  table::PicBack* picBack_ = nullptr;
  std::array<QMenu*, 7> menus_{};
  QMenu* recentMenu_ = nullptr;
  std::vector<QAction*> mFile_, mRecent_, mGame_, mReplay_, mFav_, mStat_, mTools_, mHelp_;
  QAction* mScore_ = nullptr;
  QAction* mTime_ = nullptr;
  QAction* mMoves_ = nullptr;
  std::vector<QAction*> buttons_;
  QTimer tmrMain_, tmrTime_, tmrForward_, tmrBackward_;
  TableLayout layout_;
  std::map<std::pair<int, int>, std::function<void()>> commands_;
  std::function<void()> exit_;
  int depth_ = 0;            // handlers of this window running, nested ones counted
  bool replayStepping_ = false;
  bool closePending_ = false;
  bool unloaded_ = false;

  friend class HandlerScope;
};

// The one main window, or null before it is loaded and after it is gone.
frmMain* MainWindow();

}  // namespace table
