#pragma once
// EngineContext: the one object that holds a table's engine state: the game definition
// (oGames), the table model (oArray), the move log (oTrans), the card and place-holder states,
// the view, the drag variables, the deal's generator and the game counter. No engine state
// lives in hidden statics, so each test builds a fresh context. The program holds one, filled
// by mGen.InitTable; its objects keep the program's long-standing names
// (oGames, oArray, oTrans) and live as long as the table.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/cardstate.h"
#include "engine/carray.h"
#include "engine/cgames.h"
#include "engine/ctrans.h"
#include "engine/dragstate.h"
#include "engine/gameflow.h"
#include "engine/mplay_state.h"
#include "engine/rng.h"
#include "engine/view.h"

namespace engine {

// Test seams: a test that watches one step of a move alone puts its own function here. The
// program sets none, and each empty one makes its direct call.
struct EngineHooks {
  std::function<void()> AfterMove;                // default: mPlay::AfterMove, once switched on
  std::function<void()> CheckWin;                 // default: mGen::CheckWin
  std::function<void(const QString&)> PlaySound;  // default: core::oData->PlaySound, if any
  std::function<bool()> GameRunning;              // default: core::oData->GameRunning(), if any
};

class EngineContext {
 public:
  // A null view shows nothing (NullView). The view must outlive the context or be replaced.
  explicit EngineContext(View* view = nullptr);
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  cGames oGames;   // first: oArray registers with it
  cArray oArray;
  std::shared_ptr<cTrans> oTrans;  // replaced per game by NewTrans
  CardStore Cards;
  HolderStore Holders;
  DragState Drag;
  Rng Rnd;          // the deal's generator: the shuffle restarts it, the deal continues it
  EngineHooks Hooks;  // empty in the program
  GameFlow Flow;    // mGen's state: redeal count, deal in progress, links to the app
  mPlay::PlayState Play;  // mPlay's state: the held card, the reserve pull
  // Raised by every game start and end. A loop that makes several moves notes it first and
  // stops once it changed: its game is gone.
  std::uint64_t GameCounter = 0;

  View& view() { return *view_; }
  void SetView(View* view);

  // A fresh, empty move log for a new game. A log still running one of its own calls lives on
  // until that call returns.
  void NewTrans();
  void BumpGameCounter() { ++GameCounter; }

  // The steps every move calls: a test's seam when set, else the direct call.
  void AfterMove();
  void CheckWin();
  void PlaySound(const QString& s);
  bool GameRunning() const;

 private:
  NullView nullView_;
  View* view_;
};

}  // namespace engine
