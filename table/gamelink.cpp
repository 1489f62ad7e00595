/*
 * Forwards the table window's commands to the engine through one context pointer set by
 * SetContext. Each call checks that pointer first, and also core::oData where the engine needs it.
 * Before set-up, queries return 0, -1, false or game number 1, and commands do nothing. The
 * move-log calls also require a running game. StartHooks wraps StartGame, EndGame and
 * RandomGameNumber for the choosers, and AddFav reports a failed store in a message box.
 */
#include "table/gamelink.h"

#include <algorithm>

#include "core/cdata.h"
#include "engine/context.h"
#include "engine/mfunc_time.h"
#include "engine/mgen.h"
#include "engine/mplay.h"
#include "platform/messagebox.h"
#include "records/cscore.h"
#include "table/frmhistory.h"

namespace table::game {

namespace {
// Not owned; null until SetContext, and every function below tests it.
engine::EngineContext* gCtx = nullptr;
}

void SetContext(engine::EngineContext* ctx) { gCtx = ctx; }
engine::EngineContext* Context() { return gCtx; }

void InitTable() {
  if (gCtx && core::oData) engine::mGen::InitTable(*gCtx);
}

bool Running() { return gCtx && core::oData && core::oData->GameRunning(); }
bool DealInProgress() { return gCtx && engine::mGen::DealInProgress(*gCtx); }
bool Dragging() { return gCtx && gCtx->Drag.Dragging; }
std::uint64_t GameCounter() { return gCtx ? gCtx->GameCounter : 0; }

void StartGame(const QString& GName, const core::GameNumber& GameNo) {
  if (gCtx && core::oData) engine::mGen::StartGame(*gCtx, GName, GameNo);
}

void EndGame(std::int16_t mWon) {
  if (gCtx && core::oData) engine::mGen::EndGame(*gCtx, mWon);
}

core::GameNumber RandomGameNumber() {
  return gCtx ? core::GameNumber(engine::mFunc::RandomGameNumber(*gCtx)) : core::GameNumber(1);
}

std::int16_t CurrentScore() { return gCtx && core::oData ? engine::mGen::CurrentScore(*gCtx) : 0; }
std::int32_t ElapsedSeconds() {
  return gCtx && core::oData ? engine::mFunc::ElapsedSeconds(*gCtx) : 0;
}
QString FormatDuration(std::int64_t seconds) {
  // The seconds are clamped to -1..INT32_MAX before narrowing, so 3000000000 formats as 2147483647
  // seconds rather than wrapping to a negative value.
  return engine::mFunc::FormatDuration(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, -1, INT32_MAX)));
}

std::int32_t GetTransID() { return gCtx ? gCtx->oTrans->GetTransID() : 0; }
// Running() is checked first, so gCtx is non-null before oTrans is used.
bool UndoPossible() { return Running() && gCtx->oTrans->UndoPossible(); }
bool RedoPossible() { return Running() && gCtx->oTrans->RedoPossible(); }

// Each holds the log it started on: a log replaced during its own call (a won game, a new
// deal) lives until the call returns.
bool Undo(int Speed) {
  if (!Running()) return false;
  const std::shared_ptr<engine::cTrans> log = gCtx->oTrans;
  return log->Undo(Speed);
}

bool Redo(int Speed) {
  if (!Running()) return false;
  const std::shared_ptr<engine::cTrans> log = gCtx->oTrans;
  return log->Redo(Speed);
}

void UndoAll(int Speed) {
  if (!Running()) return;
  const std::shared_ptr<engine::cTrans> log = gCtx->oTrans;
  log->UndoAll(Speed);
}

void RedoAll(int Speed) {
  if (!Running()) return;
  const std::shared_ptr<engine::cTrans> log = gCtx->oTrans;
  log->RedoAll(Speed);
}

std::int16_t StockNum() { return gCtx ? gCtx->oGames.StockNum() : 0; }
std::int32_t GameType() { return gCtx ? gCtx->oGames.GameType() : 0; }
bool DisAutoPlay() { return gCtx && gCtx->oGames.DisAutoPlay(); }
int GetTop(int Cell, int Pile) { return gCtx ? gCtx->oArray.GetTop(Cell, Pile) : -1; }

void UpdateStockMark() {
  if (gCtx) engine::mPlay::UpdateStockMark(*gCtx);
}

void CardMouseDown(int PicID, double X, double Y) {
  if (gCtx) engine::mPlay::CardMouseDown(*gCtx, PicID, X, Y);
}
void CardMouseMove(int PicID, double X, double Y) {
  if (gCtx) engine::mPlay::CardMouseMove(*gCtx, PicID, X, Y);
}
void CardMouseUp(int PicID) {
  if (gCtx) engine::mPlay::CardMouseUp(*gCtx, PicID);
}
void StockClick() {
  if (gCtx) engine::mPlay::StockClick(*gCtx);
}
void AutoplaySwitchedOn() {
  if (gCtx) engine::mPlay::AutoplaySwitchedOn(*gCtx);
}

GameStartHooks StartHooks() {
  GameStartHooks hooks;
  // The lambdas capture nothing and call the free functions here, so a hook used after the context
  // is cleared does nothing rather than reach the engine.
  hooks.StartGame = [](const QString& name, const core::GameNumber& no) { StartGame(name, no); };
  hooks.EndGame = [](std::int16_t won) { EndGame(won); };
  hooks.RandomGameNumber = [] { return RandomGameNumber(); };
  return hooks;
}

void ShowHistory(QWidget* owner) {
  if (!Running()) return;
  // Held in a local shared_ptr, as in Undo, so the log shown stays alive while the history dialog
  // is open even if the game replaces it.
  const std::shared_ptr<engine::cTrans> log = gCtx->oTrans;
  table::ShowHistory(*log, owner);
}

bool AddFav(const QString& gName, const core::GameNumber& gNo) {
  // Without the score store or the data object, nothing is shown and false is returned.
  if (!records::oScore || !core::oData) return false;
  const core::StoreResult added = records::oScore->AddFav(gName, gNo);
  // A failed StoreResult tests false; its Message is shown with the product name as title, and
  // Stored is what the caller gets.
  if (!added)
    platform::ShowMessage(core::oData->ProdName(), added.Message, platform::MessageIcon::Critical);
  return added.Stored;
}

}  // namespace table::game
