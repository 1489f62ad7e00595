#pragma once
// cGames: the definition of the game being played and the one place that turns a slot
// (Cell, Pile, Pos) into table coordinates in twips. Values are stored as given, unchecked;
// coordinates are worked out on every call and never stored here (LayoutRevision lets a
// caller keep its own).
#include <QString>
#include <cstdint>

#include "engine/gamedefinition.h"
#include "engine/facedowncounts.h"

namespace engine {

class cGames {
 public:
  // Table surface and card size in twips.
  static constexpr int kSurfaceWidth = 15480;
  static constexpr int kSurfaceHeight = 11205;
  static constexpr int kCardWidth = 1065;
  static constexpr int kCardHeight = 1440;

  std::int32_t mGameType = 0;
  std::int32_t mAutoFill = 0;

  // Left and top edge of a card lying in the slot. A pile at or beyond its cell's Piles is
  // accepted (complete runs may go to foundation piles the layout does not show).
  int GetCordX(int Cell, int Pile, int Pos) const;
  int GetCordY(int Cell, int Pile, int Pos) const;
  // Both at once, for callers that need the pair (the slot is worked out once).
  struct Cord {
    int X = 0, Y = 0;
  };
  Cord GetCord(int Cell, int Pile, int Pos) const;

  // --- setters, in the catalogue's parameter order (the optional ones may be left out) ---
  void Home(std::int16_t Piles, std::int32_t Order, std::int16_t Cards, std::int16_t AK,
            std::int32_t EmptyFillType, std::int16_t MultiMove, std::int16_t StartX,
            std::int16_t StartY, std::int16_t PileWidth, std::int16_t PosWidth,
            std::int16_t Div = 20, std::int16_t DivWidth = 0, std::int32_t PileOrder = 0,
            std::int32_t cHomeType = 0, std::int32_t cMultiOrder = 0, std::int32_t SuitType = 0,
            std::int16_t cCardsOpen = 0);
  void Stock(std::int16_t Piles, std::int32_t StockMove, std::int16_t StartX, std::int16_t StartY,
             std::int16_t PosWidth = 0, std::int16_t StockNum = 0, std::int32_t StockType = 0);
  void Waste(std::int16_t Piles, std::int16_t StartX, std::int16_t StartY,
             std::int16_t PileWidth = 0, std::int16_t Cards = 0, std::int16_t PosWidth = 0);
  void Goal(std::int16_t Piles, std::int32_t Order, std::int16_t Cards, std::int32_t GoalType,
            std::int16_t AK, std::int16_t StartX, std::int16_t StartY, std::int16_t PileWidth,
            std::int16_t PosWidth = 0, std::int16_t Div = 20, std::int16_t DivWidth = 0,
            std::int32_t PileOrder = 0, bool GoalUpDown = false);
  void Res(std::int16_t Piles, std::int16_t Cards, std::int16_t StartX, std::int16_t StartY,
           std::int16_t PileWidth, std::int16_t PosWidth, std::int16_t Div = 20,
           std::int16_t DivWidth = 0, std::int32_t PileOrder = 0, std::int32_t cResNum = 0);
  void Ext(std::int16_t BaseX = 0, std::int16_t BaseY = 0, std::int16_t Cards = 0,
           std::int16_t cRedeals = 0, const QString& Tag = QString(), bool cDisAutoPlay = false,
           std::int16_t GoalDiv = 0, std::int32_t GameType = 0, std::int32_t cAutoFill = 0,
           std::int32_t cRedealType = 0, bool cMoveKings = false);

  // --- readers (a cell code outside 0 to 4 reads as 0) ---
  std::int16_t Piles(int Cell) const;
  std::int32_t Order(int Cell, int Pile = 0) const;
  std::int32_t MultiOrder() const;
  std::int16_t Cards(int Cell) const;
  std::int16_t AK(int Cell) const;
  std::int32_t GoalType() const { return def_.GoalType; }
  bool MultiMove() const { return def_.MultiMove != 0; }
  std::int32_t StockType() const { return def_.StockType; }
  std::int32_t StockMove() const { return def_.StockMove; }
  const QString& Tag() const { return def_.Tag; }
  std::int32_t GameType() const { return mGameType; }
  std::int32_t HomeType() const { return def_.HomeType; }
  std::int32_t HomePileOrder() const { return def_.Cells[kHome].PileOrder; }
  std::int32_t SuitType() const { return def_.SuitType; }
  std::int16_t TotalCards() const { return def_.TotalCards; }
  std::int16_t BaseX() const { return def_.BaseX; }
  std::int16_t BaseY() const { return def_.BaseY; }
  bool DisAutoPlay() const { return def_.DisAutoPlay; }
  std::int16_t EmptyNum() const { return def_.EmptyNum; }
  void SetEmptyNum(std::int16_t v) { def_.EmptyNum = v; }
  std::int32_t EmptyFillType() const { return def_.EmptyFillType; }
  std::int16_t CardsOpen() const { return def_.CardsOpen; }
  std::int16_t StockNum() const { return def_.StockNum; }
  void SetStockNum(std::int16_t v) { def_.StockNum = v; }
  std::int16_t GoalDiv() const { return def_.GoalDiv; }
  std::int32_t ResNum() const { return def_.ResNum; }
  std::int16_t Redeals() const { return def_.Redeals; }
  std::int32_t AutoFill() const { return mAutoFill; }
  // Resets the reserve, the waste, GoalBase, CarreNapCount, HomeMaxCards and NoH2HMove;
  // everything else keeps what the previous definition left.
  void NewGameStart();
  std::int16_t CarreNapCount() const { return def_.CarreNapCount; }
  void SetCarreNapCount(std::int16_t v) { def_.CarreNapCount = v; }
  std::int32_t RedealType() const { return def_.RedealType; }
  bool MoveKings() const { return def_.MoveKings; }
  std::int16_t HomeMaxCards() const { return def_.HomeMaxCards; }
  void SetHomeMaxCards(std::int16_t v) { def_.HomeMaxCards = v; }
  bool NoH2HMove() const { return def_.NoH2HMove; }
  void SetNoH2HMove(bool v) { def_.NoH2HMove = v; }
  bool GoalUpDown() const { return def_.GoalUpDown; }

  // The rank an empty foundation pile takes in the current game; set by the deal.
  std::int16_t GoalBase() const { return goalBase_; }
  void SetGoalBase(std::int16_t v) { goalBase_ = v; }

  // The whole definition as one value (mGameType and mAutoFill included), and its inverse
  // for hand-made definitions in tests.
  GameDefinition Definition() const;
  void SetDefinition(const GameDefinition& d);
  const CellLayout& Layout(int Cell) const;

  // Where the face-down counts of the tableau piles come from; null reads as 0.
  void SetFaceDownCounts(const FaceDownCounts* counts) {
    counts_ = counts;
    ++revision_;
  }
  // Changes whenever the layout may have changed (any cell or Ext setter, a new definition).
  // With the table model's slot and face generations it says when coordinates kept by a
  // caller are stale.
  std::uint64_t LayoutRevision() const { return revision_; }

 private:
  struct Offset {
    std::int64_t dx = 0;
    std::int64_t dy = 0;
  };
  Offset PileOffset(int Cell, int Pile, int Pos) const;

  GameDefinition def_;  // its GameType and AutoFill live in mGameType and mAutoFill
  std::int16_t goalBase_ = 0;
  const FaceDownCounts* counts_ = nullptr;
  std::uint64_t revision_ = 1;
};

}  // namespace engine
