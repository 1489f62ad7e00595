#pragma once
// mGen: the game flow. Sets the table up once (InitTable), starts a game from a name and a
// number (StartGame), ends it as won or lost (EndGame), tests for the win after every move
// (CheckWin) and computes the running score (CurrentScore). Its state (RedealCount, the deal
// in progress, the links to the catalogue and the score store) is ctx.Flow; the game's running
// state lives in core::oData, which must exist.
//
// The table window asks DealInProgress before it lets a press, a stock click, a menu, a
// toolbar button or a shortcut through, and hands a close that arrives mid-deal to RunAfterDeal.
#include <QString>
#include <cstdint>
#include <functional>

#include "core/gamefigures.h"
#include "core/gamenumber.h"

namespace engine {
class EngineContext;
}

namespace engine::mGen {

// Once, when the main window loads: stamps SesStartTime, loads the card controls (and takes
// the core's card-back changes for them), refreshes the recent menu and lays the table out,
// paints the background, creates the maker and data folders (a failure: one message, and
// on), makes "Player1" when there is no player, and registers the families (ctx.Flow.Links).
void InitTable(EngineContext& ctx);

// Starts game GName with number GameNo. A name the registry does not hold or a number that
// does not read as a number above 0 gives a message titled ProdName and changes nothing.
// Ignored while a deal is in progress. A running game is stored as lost first. Returns true
// when the new game was dealt.
bool StartGame(EngineContext& ctx, const QString& GName, const core::GameNumber& GameNo);

// The opening table of game number GameNo on the definition ctx.oGames holds, as a game start
// deals it: the shuffle, the card values, a fresh move log, the deal. Nothing else of a game
// start: no data object is needed, nothing is marked running or stored, no after-move pass
// runs. Returns the condition the definition broke ("" none; mCards::DealConditionBroken).
QString DealTable(EngineContext& ctx, const core::GameNumber& GameNo);

// NewGameStart, then the one family set-up that knows the name; an unknown name leaves the
// previous definition beyond NewGameStart's resets.
void LoadGameDefinition(EngineContext& ctx, const QString& GName);

// Ends the running game: stores it with the figures StoreFigures left (score file and session
// list; a failed store gives one message and the game still ends), clears GameRunning, any
// drag and the table, and bumps the game counter. mWon: 1 won, 0 lost. Does nothing when no
// game runs.
void EndGame(EngineContext& ctx, std::int16_t mWon);

// After every move of a running game: all cards on the foundations is a win (WinGame).
void CheckWin(EngineContext& ctx);

// The win: the final figures (StoreFigures at FiguresAt::Win), the "Win" sound, the game ended
// and stored as won, then the game-won dialog (View::ShowGameWon), which shows what was stored.
void WinGame(EngineContext& ctx);

// When the running game's figures are taken.
enum class FiguresAt {
  // The read-out's 500 ms tick: the score from the figures stored last, then the time and moves
  // now. A game ended as lost keeps the figures of its last tick.
  Tick,
  // The win: the time and moves now, then the score from them, so the result counts the
  // winning move and every automatic move after it.
  Win,
};

using core::GameFigures;

// The one place the running game's figures are set: oData's CurTime, CurMoves and CurScore,
// which the windows show and EndGame hands to the score store. Returns them; with no game
// running, stores nothing and returns zeros.
GameFigures StoreFigures(EngineContext& ctx, FiguresAt when);

// TotalGoalCards x 10 - (CurTime / 3 + CurMoves / 2) from oData's stored values, rounded
// halves to even and saturated to 16 bits; 0 when no game runs.
std::int16_t CurrentScore(const EngineContext& ctx);

// True from the moment a start is accepted until its deal is laid out: user input must not
// reach the game meanwhile.
bool DealInProgress(const EngineContext& ctx);
// Runs `action` now, or right after the deal in progress is done (a close during the deal).
void RunAfterDeal(EngineContext& ctx, std::function<void()> action);

// The main window's caption: ProdName [name] [player] [number].
QString Caption();

}  // namespace engine::mGen
