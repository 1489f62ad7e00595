/*
 * Keeps one game's move log in blocks of 256 records numbered from 1. SaveTrans appends at the
 * current position and cuts off the redo tail. Undo and Redo step transID_ back or forward, replay
 * each record through cArray::MoveCard in undo/redo mode, restore face modes, and keep going while
 * records belong to one group. Each loop notes the game counter and stops once a hook has started
 * another game.
 */
#include "engine/ctrans.h"

#include "engine/check.h"
#include "engine/context.h"

namespace engine {

// The first block exists from the start, so element 0 can be read by EndMulti and by Undo when it
// steps back to the start.
cTrans::cTrans(EngineContext& ctx) : ctx_(ctx) {
  blocks_.push_back(std::make_unique<TransRecord[]>(kBlock));
}

TransRecord& cTrans::At(std::int32_t k) {
  const auto i = static_cast<std::size_t>(k);
  // For example, k 300 lies in block 1 at index 44.
  return blocks_[i / kBlock][i % kBlock];
}

const TransRecord& cTrans::At(std::int32_t k) const {
  const auto i = static_cast<std::size_t>(k);
  return blocks_[i / kBlock][i % kBlock];
}

void cTrans::SaveTrans(int PicID, int DCell, int DPile, int DPos, int mCards, std::int32_t tMod) {
  const CardState& c = ctx_.Cards[PicID];
  ENGINE_CHECK(c.OnTable(), "a recorded move of a card that lies on no pile");
  ++transID_;
  // For example, with 10 moves and 3 undone (transID_ 7), a new move makes both counters 8, and
  // records 9 and 10 can no longer be reached.
  transCount_ = transID_;  // a new move ends the redo tail
  if (static_cast<std::size_t>(transID_) / kBlock >= blocks_.size())
    blocks_.push_back(std::make_unique<TransRecord[]>(kBlock));
  At(transID_) =
      TransRecord{PicID, c.Cell, c.Pile, c.Pos, DCell, DPile, DPos, mCards, tMod, multi_};
}

void cTrans::EndMulti() {
  At(transID_).Multi = 0;
  multi_ = 0;
}

const TransRecord& cTrans::Record(std::int32_t k) const {
  ENGINE_CHECK(k >= 1 && k <= transCount_, "record outside 1 to TransCount");
  return At(k);
}

bool cTrans::Undo(int& Speed) {
  // Keeps this log alive should a hook replace it (a new game) while the move runs.
  const auto keep = weak_from_this().lock();
  const std::uint64_t game = ctx_.GameCounter;
  while (transID_ > 0) {
    const TransRecord r = At(transID_);
    if (r.Multi == 1) Speed = 1;
    if (Speed > 3) ctx_.PlaySound(QStringLiteral("Undo"));
    // Undoing a turn-up: the move turned the card below the source slot face up, so it goes face
    // down again before the card returns onto it.
    if (r.tMod == kModTurnUp) {
      ENGINE_CHECK(r.Pos > 0, "a turn-up record at the bottom of its pile");
      const int below = ctx_.oArray.GetPicID(r.Cell, r.Pile, r.Pos - 1);
      if (below >= 0) ctx_.Cards.SetFaceMode(below, 1);
    }
    ctx_.oArray.MoveCard(r.PicID, r.Cell, r.Pile, r.Pos, kModUndoRedo, Speed, r.mCards, 0);
    if (ctx_.GameCounter != game) return true;  // the game is gone: touch nothing of the next
    if (r.tMod == kModFromStock) {
      ctx_.Cards.SetFaceMode(r.PicID, 1);
    } else if (r.tMod == kModToStock) {
      ctx_.Cards.SetFaceMode(r.PicID, 0);
    }
    --transID_;
    // The walk goes on while the record that is now current is in a group. With records 5, 6, 7
    // marked 1, 1, 0, undoing from 7 moves three cards and stops at 4. Element 0 keeps Multi 0, so
    // reaching the start always ends with true.
    if (At(transID_).Multi != 1) return true;
  }
  return false;
}

bool cTrans::Undo() {
  int speed = 0;
  return Undo(speed);
}

bool cTrans::Redo(int& Speed) {
  const auto keep = weak_from_this().lock();
  const std::uint64_t game = ctx_.GameCounter;
  while (transID_ != transCount_) {
    // The record before the next one carries Multi 1 only inside a group, so the move about to be
    // redone belongs to that group and the speed drops to 1.
    if (At(transID_).Multi == 1) Speed = 1;
    ++transID_;
    const TransRecord r = At(transID_);
    if (Speed > 3) ctx_.PlaySound(QStringLiteral("Redo"));
    ctx_.oArray.MoveCard(r.PicID, r.DCell, r.DPile, r.DPos, kModUndoRedo, Speed, r.mCards, 0);
    if (ctx_.GameCounter != game) return true;
    if (r.tMod == kModTurnUp) {
      ENGINE_CHECK(r.Pos > 0, "a turn-up record at the bottom of its pile");
      const int below = ctx_.oArray.GetPicID(r.Cell, r.Pile, r.Pos - 1);
      if (below >= 0) ctx_.Cards.SetFaceMode(below, 0);
    } else if (r.tMod == kModFromStock) {
      ctx_.Cards.SetFaceMode(r.PicID, 0);
    } else if (r.tMod == kModToStock) {
      ctx_.Cards.SetFaceMode(r.PicID, 1);
    }
    if (r.Multi != 1) return true;
  }
  return false;
}

bool cTrans::Redo() {
  int speed = 0;
  return Redo(speed);
}

void cTrans::UndoAll(int& Speed) {
  const auto keep = weak_from_this().lock();
  // Undo returns after each move or group, so the loop repeats it; the counter noted here ends the
  // loop as soon as a hook starts another game.
  const std::uint64_t game = ctx_.GameCounter;
  while (transID_ > 0 && ctx_.GameCounter == game) Undo(Speed);
}

void cTrans::UndoAll() {
  int speed = 0;
  UndoAll(speed);
}

void cTrans::RedoAll(int& Speed) {
  const auto keep = weak_from_this().lock();
  const std::uint64_t game = ctx_.GameCounter;
  while (transID_ != transCount_ && ctx_.GameCounter == game) Redo(Speed);
}

void cTrans::RedoAll() {
  int speed = 0;
  RedoAll(speed);
}

QString cTrans::ConvertCell(int i) {
  switch (i) {
    case 0: return QStringLiteral("Tableau");
    case 1: return QStringLiteral("Stock");
    case 2: return QStringLiteral("Waste");
    case 3: return QStringLiteral("Foundation");
    case 4: return QStringLiteral("Reserve");
    default: return QString();
  }
}

void cTrans::CreateLV(HistoryList& lv) const {
  const auto slot = [](int cell, int pile, int pos) {
    return ConvertCell(cell) + QStringLiteral(" (Pile ") + QString::number(pile + 1) +
           QStringLiteral(", Card ") + QString::number(pos + 1) + QStringLiteral(")");
  };
  for (std::int32_t k = 1; k <= transCount_; ++k) {
    const TransRecord& r = At(k);
    HistoryRow row;
    row.Number = QString::number(k);
    row.Image = 1;
    row.Source = slot(r.Cell, r.Pile, r.Pos);
    row.Destination = slot(r.DCell, r.DPile, r.DPos);
    // Counts the moved card itself together with the cards carried on top of it.
    row.Cards = QString::number(r.mCards + 1);
    if (k == transID_) {
      row.Color = QColor(128, 0, 0);
      row.Bold = true;
    } else if (k > transID_) {
      row.Color = QColor(128, 128, 0);
    }
    lv.AddRow(row);
  }
}

}  // namespace engine
