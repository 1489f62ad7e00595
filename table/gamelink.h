#pragma once
// The table window's one door to the game: the game flow, the move log, the definition and the
// play input entry. The window's handlers call only these, so each command is one line there.
#include <QString>
#include <cstdint>

#include "core/gamenumber.h"
#include "table/frmselect_common.h"

class QWidget;
namespace engine {
class EngineContext;
}

namespace table::game {

// The engine context the window shows (set when the table is set up).
void SetContext(engine::EngineContext* ctx);
engine::EngineContext* Context();

// Engine start-up: objects, card controls, recent menu, layout, background, folders, players,
// registration.
void InitTable();

bool Running();
// The deal lays out cards and lets events run: no input reaches the game meanwhile.
bool DealInProgress();
bool Dragging();
// Raised by every start and end: a loop notes it and stops once it changed.
std::uint64_t GameCounter();

void StartGame(const QString& GName, const core::GameNumber& GameNo);
void EndGame(std::int16_t mWon);
core::GameNumber RandomGameNumber();

std::int16_t CurrentScore();
std::int32_t ElapsedSeconds();
QString FormatDuration(std::int64_t seconds);

// The move log of the running game; every call is a no-op without a game.
std::int32_t GetTransID();
bool UndoPossible();
bool RedoPossible();
bool Undo(int Speed);
bool Redo(int Speed);
void UndoAll(int Speed);
void RedoAll(int Speed);

// The definition of the current game.
std::int16_t StockNum();
std::int32_t GameType();
bool DisAutoPlay();
int GetTop(int Cell, int Pile);
// The stock place-holder's stop sign or redeal arrows, as the engine's rule decides.
void UpdateStockMark();

// The play input entry.
void CardMouseDown(int PicID, double X, double Y);
void CardMouseMove(int PicID, double X, double Y);
void CardMouseUp(int PicID);
void StockClick();
void AutoplaySwitchedOn();

// The game flow as the choosers and dialogs reach it.
GameStartHooks StartHooks();
// Shows the move history of the running game, modal over `owner`.
void ShowHistory(QWidget* owner);

// The favourites file: true when the deal was added; a failure is shown here.
bool AddFav(const QString& gName, const core::GameNumber& gNo);

}  // namespace table::game
