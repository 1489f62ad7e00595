#pragma once
// cTrans: the move log of one game. cArray::MoveCard records every move of modes 0 to 3 here
// before the card moves; undo and redo move the cards back and forward through MoveCard in
// mode 4, singly, by group or all at once. Records are numbered from 1; the counters are
// 32-bit and the log grows without a limit.
//
// Each game gets a fresh log (EngineContext::NewTrans). A log replaced while one of its own
// Undo/Redo calls runs (the won dialog starting a new game from the win hook) stays alive until
// that call returns, and its loops stop as soon as the game counter moves.
#include <QColor>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class EngineContext;

struct TransRecord {
  std::int32_t PicID = 0;
  std::int32_t Cell = 0;  // source slot, read from the card's state when recorded
  std::int32_t Pile = 0;
  std::int32_t Pos = 0;
  std::int32_t DCell = 0;  // destination slot
  std::int32_t DPile = 0;
  std::int32_t DPos = 0;
  std::int32_t mCards = 0;  // cards that travelled on top of it
  std::int32_t tMod = 0;    // move mode, 0 to 3
  std::int32_t Multi = 0;   // 1: in a group and not its last move

  bool operator==(const TransRecord&) const = default;
};

// One row of the move history list (frmHistory.lvHistory).
struct HistoryRow {
  QString Number;       // "k"
  int Image = 1;        // small image 1
  QString Source;       // e.g. "Tableau (Pile 4, Card 6)"
  QString Destination;  // built the same way
  QString Cards;        // mCards + 1
  QColor Color;         // invalid: the list's normal colour
  bool Bold = false;
};

// What CreateLV fills; the history window implements it over its list view.
class HistoryList {
 public:
  virtual ~HistoryList() = default;
  virtual void AddRow(const HistoryRow& row) = 0;
};

class cTrans : public std::enable_shared_from_this<cTrans> {
 public:
  explicit cTrans(EngineContext& ctx);
  cTrans(const cTrans&) = delete;
  cTrans& operator=(const cTrans&) = delete;

  // Appends a record (ending the redo tail); the source slot comes from the card's state.
  void SaveTrans(int PicID, int DCell, int DPile, int DPos, int mCards, std::int32_t tMod);

  // Undo/Redo one move or one group; Speed is in and out (inside a group it becomes 1).
  // False, and no change, when there is nothing to undo or redo. A sound above Speed 3.
  bool Undo(int& Speed);
  bool Undo();
  bool Redo(int& Speed);
  bool Redo();
  // Undo or Redo until nothing is left, all with the one Speed variable.
  void UndoAll(int& Speed);
  void UndoAll();
  void RedoAll(int& Speed);
  void RedoAll();

  std::int32_t GetTransID() const { return transID_; }
  std::int32_t TransCount() const { return transCount_; }
  bool UndoPossible() const { return transID_ > 0; }
  bool RedoPossible() const { return transID_ < transCount_; }

  // Groups: records made while open get Multi 1; EndMulti gives the current record Multi 0.
  // Groups do not nest: EndMulti closes whatever is open.
  void StartMulti() { multi_ = 1; }
  void EndMulti();
  bool GroupOpen() const { return multi_ == 1; }

  // Record k, 1 to TransCount.
  const TransRecord& Record(std::int32_t k) const;

  // Rows 1 to TransCount into the list; the current move dark red and bold, undone moves olive.
  void CreateLV(HistoryList& lv) const;
  // "Tableau", "Stock", "Waste", "Foundation", "Reserve"; any other code "".
  static QString ConvertCell(int i);

 private:
  EngineContext& ctx_;
  std::int32_t transCount_ = 0;
  std::int32_t transID_ = 0;
  TransRecord& At(std::int32_t k);
  const TransRecord& At(std::int32_t k) const;

  // Records in blocks of equal size: growing never copies, and a new game's log reuses the
  // memory the last one gave back. Element 0 never holds a move.
  static constexpr std::size_t kBlock = 256;
  std::vector<std::unique_ptr<TransRecord[]>> blocks_;
  std::int32_t multi_ = 0;
};

}  // namespace engine
