#pragma once
// One catalogue row: a game's name, original flag and the arguments of its set-up calls, in the
// setters' parameter order. Flags stay -1/0 as written; the applier turns the four Booleans
// (GoalUpDown, cDisAutoPlay, cMoveKings, NoH2HMove) into bool.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace core {
class cData;
}
namespace engine {
class cGames;
}

namespace catalogue {

struct HomeArgs {
  std::int16_t Piles;
  std::int32_t Order;
  std::int16_t Cards;
  std::int16_t AK;
  std::int32_t EmptyFillType;
  std::int16_t MultiMove;
  std::int16_t StartX, StartY, PileWidth, PosWidth, Div, DivWidth;
  std::int32_t PileOrder, cHomeType, cMultiOrder, SuitType;
  std::int16_t cCardsOpen;
};

struct GoalArgs {
  std::int16_t Piles;
  std::int32_t Order;
  std::int16_t Cards;
  std::int32_t GoalType;
  std::int16_t AK;
  std::int16_t StartX, StartY, PileWidth, PosWidth, Div, DivWidth;
  std::int32_t PileOrder;
  std::int16_t GoalUpDown;  // -1/0
};

struct StockArgs {
  std::int16_t Piles;
  std::int32_t StockMove;
  std::int16_t StartX, StartY, PosWidth, StockNum;
  std::int32_t StockType;
};

struct WasteArgs {
  std::int16_t Piles, StartX, StartY, PileWidth, Cards, PosWidth;
  bool called = true;
};

struct ResArgs {
  std::int16_t Piles, Cards, StartX, StartY, PileWidth, PosWidth, Div, DivWidth;
  std::int32_t PileOrder, cResNum;
  bool called = true;
};

struct ExtArgs {
  std::int16_t BaseX, BaseY, Cards, cRedeals;
  std::string_view Tag;
  std::int16_t cDisAutoPlay;  // -1/0
  std::int16_t GoalDiv;
  std::int32_t GameType, cAutoFill, cRedealType;
  std::int16_t cMoveKings;  // -1/0
};

// The one property a few games set after Ext.
struct Setting {
  enum Kind { kNone, kHomeMaxCards, kNoH2HMove };
  Kind kind = kNone;
  std::int16_t value = 0;
};
constexpr Setting HomeMaxCards(std::int16_t v) { return {Setting::kHomeMaxCards, v}; }
constexpr Setting NoH2HMove(std::int16_t v) { return {Setting::kNoH2HMove, v}; }

// A dash in the Waste or Res column: the game makes no such call.
inline constexpr WasteArgs kNoWaste{0, 0, 0, 0, 0, 0, false};
inline constexpr ResArgs kNoRes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false};

struct GameRow {
  std::int16_t Mid;
  std::string_view Name;
  std::int16_t Orig;
  HomeArgs Home;
  GoalArgs Goal;
  StockArgs Stock;
  WasteArgs Waste;
  ResArgs Res;
  ExtArgs Ext;
  Setting Also = {};
};

// Makes the row's calls on games: Home, Goal, Stock, Waste and Res where made, Ext, the setting.
void ApplyRow(const GameRow& row, engine::cGames& games);

// The row with exactly this name (case, blanks and apostrophes count), or null.
const GameRow* FindRow(std::span<const GameRow> rows, const QString& name);

// Sets up games from the row named gameName, when the family has one; false otherwise.
bool SetupFromRows(std::span<const GameRow> rows, const QString& gameName, engine::cGames& games);

// Hands the family's (name, original) pairs to the registry in Mid order.
void RegisterFamily(core::cData& data, const QString& family, std::span<const GameRow> rows);

// Mid runs 1 to n in table order: checked when a table is compiled.
constexpr bool MidsInOrder(std::span<const GameRow> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].Mid != static_cast<std::int16_t>(i + 1)) return false;
  return true;
}

}  // namespace catalogue
