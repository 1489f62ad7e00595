#include "table/gamelink.h"

#include "core/cdata.h"
#include "engine/context.h"
#include "engine/mplay.h"

namespace table::game {

namespace {
engine::EngineContext* gCtx = nullptr;
}

void SetContext(engine::EngineContext* ctx) { gCtx = ctx; }
engine::EngineContext* Context() { return gCtx; }

void InitTable() {}

bool Running() { return core::oData && core::oData->GameRunning(); }
bool DealInProgress() { return false; }
bool Dragging() { return gCtx && gCtx->Drag.Dragging; }
std::uint64_t GameCounter() { return gCtx ? gCtx->GameCounter : 0; }

void StartGame(const QString&, const core::GameNumber&) {}
void EndGame(std::int16_t) {}
core::GameNumber RandomGameNumber() { return core::GameNumber(1); }

std::int16_t CurrentScore() { return 0; }
std::int32_t ElapsedSeconds() { return 0; }
QString FormatDuration(std::int64_t seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::int32_t GetTransID() { return gCtx && Running() ? gCtx->oTrans->GetTransID() : 0; }
bool UndoPossible() { return gCtx && Running() && gCtx->oTrans->UndoPossible(); }
bool RedoPossible() { return gCtx && Running() && gCtx->oTrans->RedoPossible(); }

bool Undo(int Speed) {
  if (!gCtx || !Running()) return false;
  auto log = gCtx->oTrans;  // a log replaced during its own call lives until the call returns
  return log->Undo(Speed);
}

bool Redo(int Speed) {
  if (!gCtx || !Running()) return false;
  auto log = gCtx->oTrans;
  return log->Redo(Speed);
}

void UndoAll(int Speed) {
  if (!gCtx || !Running()) return;
  auto log = gCtx->oTrans;
  log->UndoAll(Speed);
}

void RedoAll(int Speed) {
  if (!gCtx || !Running()) return;
  auto log = gCtx->oTrans;
  log->RedoAll(Speed);
}

std::int16_t StockNum() { return gCtx ? gCtx->oGames.StockNum() : 0; }
std::int32_t GameType() { return gCtx ? gCtx->oGames.GameType() : 0; }
bool DisAutoPlay() { return gCtx && gCtx->oGames.DisAutoPlay(); }
int GetTop(int Cell, int Pile) { return gCtx ? gCtx->oArray.GetTop(Cell, Pile) : -1; }

void SetStockMark(int ind) {
  if (!gCtx || !core::oData) return;
  gCtx->Holders.Pic(1, 0, core::oData->RightPic(ind));
}

void CardMouseDown(int, double, double) {}
void CardMouseMove(int, double, double) {}
void CardMouseUp(int) {}
void StockClick() {}
void AutoplaySwitchedOn() {}

bool AddFav(const QString&, const core::GameNumber&) { return false; }

}  // namespace table::game
