#pragma once
// mPlay: what the player's mouse does to the table (pick-up, drag, drop, stock actions,
// redeals) and the after-move pass that every move runs.
//
// The table window and the headless random player reach the game only through the input
// entry below; the rest are the steps it is built from, public for tests and for the few
// callers the game flow has (the deal's first pass, the Autoplay switch).
#include <cstdint>

#include "engine/mplay_state.h"

namespace engine {
class EngineContext;
}

namespace engine::mPlay {

// ---------------------------------------------------------------------------------------------
// The input entry. Positions are twips inside the card control that got the press (the window
// keeps the mouse grabbed on that card until the release, so moves and the release come with
// the pressed card's PicID). Every call is safe at any time: with no game running, while a
// deal is laid out, with an out-of-range PicID, it does nothing.
// ---------------------------------------------------------------------------------------------

enum class PressResult {
  Ignored,      // no game, deal in progress, bad PicID, or a second button while a pick is held
  Refused,      // the card may not be picked up; nothing changed
  Picked,       // the card (and DragCount cards on it) is held: moves drag it, release drops it
  StockAction,  // the press turned or dealt stock cards; nothing is held
};

// A press on card PicID at (X, Y) inside it, any mouse button. Plays "CardDown" whenever a
// game runs and the press was not ignored.
PressResult CardMouseDown(EngineContext& ctx, int PicID, double X, double Y);
// The mouse moved to (X, Y) inside the pressed card; drags while a pick is held.
void CardMouseMove(EngineContext& ctx, int PicID, double X, double Y);
// The release. Only after a pick: Dragging is cleared, the cards are dropped or go back, then
// "CardUp" plays. True when the cards moved to another pile.
bool CardMouseUp(EngineContext& ctx, int PicID);
// A click on the stock's place-holder (it only gets one when the stock is empty): a redeal when
// the game allows one more. True when a redeal was made.
bool StockClick(EngineContext& ctx);
// The stock place-holder's picture for StockNum: the stop sign once no redeal is left; while the
// empty stock redeals, the stop sign when stock and waste are both empty (unless GameType keeps
// the arrows), else the redeal arrows. Called by the table's 500 ms tick and by the redeal that
// uses up the last one; other StockNum values leave the picture alone.
void UpdateStockMark(EngineContext& ctx);
// The player switched Autoplay on: the pass runs now, or after the release when a drag is held.
void AutoplaySwitchedOn(EngineContext& ctx);

// ---------------------------------------------------------------------------------------------
// The steps (module variables DragState and the reserve pull live in the engine context).
// ---------------------------------------------------------------------------------------------

// A press on card PicID lying in (Cell, Pile, Pos): picks it up (Dragging, DragCount) or makes a
// stock action. The caller has set the grab point, the origin and DragCount = 0.
void PickCard(EngineContext& ctx, int PicID, int Cell, int Pile, int Pos);
// Moves the held card so the grab point stays under the mouse, the carried cards fanned on it.
void DragCard(EngineContext& ctx, int PicID, int Pile, int Pos, double X, double Y);
// The release, with Dragging already cleared: the first target that is hit and accepts the
// card gets it, else the cards go back. True when the cards moved.
bool DropCard(EngineContext& ctx, int PicID, int Cell, int Pile, int Pos);
// Puts the held cards back on their own places; nothing is recorded.
void ReturnCard(EngineContext& ctx, int PicID, int Pile, int Pos);
// GameType 6: any card of reserve pile 0 may be pulled out; the cards above close up.
void PullFromRes(EngineContext& ctx, int Pos);
void PutBackRes(EngineContext& ctx, int Pos, int PicID);

// The after-move pass: complete runs home (GameType 2), auto-play, auto-fill.
void AfterMove(EngineContext& ctx);
// Plays PicID onto the first foundation pile that takes it; true when it went.
bool AutoPlayCard(EngineContext& ctx, int PicID);
// One stock card onto every tableau pile, one undo group, then one pass.
void DealRow(EngineContext& ctx);
// The click on the empty stock: RedealWaste or RedealHome by RedealType. RedealCount + 1 first.
// Undo lowers none of RedealCount, StockNum, CarreNapCount.
void Redeal(EngineContext& ctx);
void RedealWaste(EngineContext& ctx);
void RedealHome(EngineContext& ctx);

// From now on every move of the context runs AfterMove (the table, the random player).
void EnableAfterMovePass(EngineContext& ctx);
// Redeals made in the current game; the game start sets it to 0 after its first pass.
std::int16_t RedealCount(const EngineContext& ctx);
void SetRedealCount(EngineContext& ctx, std::int16_t v);
// Drops any held pick and pull state without touching cards (a game start or end).
void EndDrag(EngineContext& ctx);

}  // namespace engine::mPlay
