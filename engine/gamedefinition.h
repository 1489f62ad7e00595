#pragma once
// The layout and rule values of one game: one CellLayout per cell and the game-wide values.
// Plain values, all 0, false or "" at first, compared field by field.
#include <QString>
#include <array>
#include <cstdint>
#include <iosfwd>

namespace engine {

// Cell codes of a slot.
enum CellCode : int { kHome = 0, kStock = 1, kWaste = 2, kGoal = 3, kRes = 4 };
inline constexpr int kCells = 5;

struct CellLayout {
  std::int16_t Piles = 0;
  std::int16_t Cards = 0;
  std::int32_t Order = 0;
  std::int16_t AK = 0;
  std::int16_t StartX = 0;
  std::int16_t StartY = 0;
  std::int16_t PileWidth = 0;
  std::int16_t PosWidth = 0;
  std::int16_t Div = 0;
  std::int16_t DivWidth = 0;
  std::int32_t PileOrder = 0;

  bool operator==(const CellLayout&) const = default;
};

struct GameDefinition {
  std::int32_t GameType = 0;  // cGames::mGameType
  std::int32_t AutoFill = 0;  // cGames::mAutoFill
  std::int32_t GoalType = 0;
  std::int16_t EmptyNum = 0;
  std::int32_t ResNum = 0;
  std::int16_t MultiMove = 0;
  std::int16_t Redeals = 0;
  std::int32_t StockType = 0;
  std::int32_t StockMove = 0;
  std::int32_t HomeType = 0;
  std::int32_t MultiOrder = 0;
  std::int32_t SuitType = 0;
  std::array<CellLayout, kCells> Cells{};
  QString Tag;
  std::int16_t CardsOpen = 0;
  std::int16_t TotalCards = 0;
  std::int16_t BaseX = 0;
  std::int16_t BaseY = 0;
  bool DisAutoPlay = false;
  std::int16_t StockNum = 0;
  std::int16_t GoalDiv = 0;
  bool GoalUpDown = false;
  std::int16_t CarreNapCount = 0;
  std::int32_t EmptyFillType = 0;
  std::int32_t RedealType = 0;
  bool MoveKings = false;
  std::int16_t HomeMaxCards = 0;
  bool NoH2HMove = false;

  bool operator==(const GameDefinition&) const = default;
};

// Readable dumps, so a failed comparison shows the values (GoogleTest picks these up).
void PrintTo(const CellLayout& c, std::ostream* os);
void PrintTo(const GameDefinition& d, std::ostream* os);

}  // namespace engine
