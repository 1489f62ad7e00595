/*
 * Turns a constant catalogue row into the engine's set-up calls and into registry entries. FindRow
 * picks a row by name, ApplyRow replays its arguments on cGames in a fixed order, and
 * RegisterFamily hands every row's name and original flag to cData.
 */
#include "catalogue/gamerow.h"

#include <vector>

#include "core/cdata.h"
#include "engine/cgames.h"

namespace catalogue {

namespace {
// A Latin-1 view over the row's bytes; nothing is copied, so it is only as good as the constant
// string it points into.
QLatin1StringView Latin1(std::string_view s) {
  return QLatin1StringView(s.data(), static_cast<qsizetype>(s.size()));
}
}  // namespace

void ApplyRow(const GameRow& row, engine::cGames& games) {
  const HomeArgs& h = row.Home;
  games.Home(h.Piles, h.Order, h.Cards, h.AK, h.EmptyFillType, h.MultiMove, h.StartX, h.StartY,
             h.PileWidth, h.PosWidth, h.Div, h.DivWidth, h.PileOrder, h.cHomeType, h.cMultiOrder,
             h.SuitType, h.cCardsOpen);
  const GoalArgs& g = row.Goal;
  // The table writes GoalUpDown as -1 or 0; the comparison turns -1 into true and 0 into false.
  games.Goal(g.Piles, g.Order, g.Cards, g.GoalType, g.AK, g.StartX, g.StartY, g.PileWidth,
             g.PosWidth, g.Div, g.DivWidth, g.PileOrder, g.GoalUpDown != 0);
  const StockArgs& s = row.Stock;
  games.Stock(s.Piles, s.StockMove, s.StartX, s.StartY, s.PosWidth, s.StockNum, s.StockType);
  // A row marked kNoWaste or kNoRes skips the call altogether rather than passing zeros.
  if (const WasteArgs& w = row.Waste; w.called)
    games.Waste(w.Piles, w.StartX, w.StartY, w.PileWidth, w.Cards, w.PosWidth);
  if (const ResArgs& r = row.Res; r.called)
    games.Res(r.Piles, r.Cards, r.StartX, r.StartY, r.PileWidth, r.PosWidth, r.Div, r.DivWidth,
              r.PileOrder, r.cResNum);
  const ExtArgs& e = row.Ext;
  games.Ext(e.BaseX, e.BaseY, e.Cards, e.cRedeals, Latin1(e.Tag), e.cDisAutoPlay != 0, e.GoalDiv,
            e.GameType, e.cAutoFill, e.cRedealType, e.cMoveKings != 0);
  switch (row.Also.kind) {
    case Setting::kHomeMaxCards:
      games.SetHomeMaxCards(row.Also.value);
      break;
    case Setting::kNoH2HMove:
      games.SetNoH2HMove(row.Also.value != 0);
      break;
    case Setting::kNone:
      break;
  }
}

const GameRow* FindRow(std::span<const GameRow> rows, const QString& name) {
  for (const GameRow& row : rows)
    if (QStringView(name) == Latin1(row.Name)) return &row;
  return nullptr;
}

bool SetupFromRows(std::span<const GameRow> rows, const QString& gameName, engine::cGames& games) {
  const GameRow* row = FindRow(rows, gameName);
  if (row != nullptr) ApplyRow(*row, games);
  return row != nullptr;
}

void RegisterFamily(core::cData& data, const QString& family, std::span<const GameRow> rows) {
  std::vector<core::GameMember> members;
  members.reserve(rows.size());
  // The name is copied into an owned QString for the registry, and members keep the rows' table
  // order.
  for (const GameRow& row : rows) members.push_back({Latin1(row.Name).toString(), row.Orig});
  data.SetGames(family, members);
}

}  // namespace catalogue
