/*
 * Turns a dealt engine context into the flat list of Placement records that the renderer draws.
 * TablePlacements reads the visible place-holders and the visible cards on the table, with
 * positions rounded to whole units. DealtPlacements sets up and deals a game on a fresh context,
 * then hands that context to TablePlacements.
 */
#include "art/previews/dealtpreview.h"

#include <algorithm>
#include <cmath>

#include "catalogue/dealtgame.h"
#include "engine/context.h"

namespace previews {

std::vector<Placement> TablePlacements(const engine::EngineContext& ctx) {
  std::vector<Placement> out;
  for (int cell = 0; cell < engine::kCells; ++cell)
    for (int i = 0; i < engine::HolderStore::kCount[static_cast<std::size_t>(cell)]; ++i) {
      const engine::PlaceHolderState& h = ctx.Holders.Holder(cell, i);
      if (!h.Visible) continue;
      Placement p;
      p.X = static_cast<int>(std::lround(h.Left));
      p.Y = static_cast<int>(std::lround(h.Top));
      p.Face = Placement::Holder;
      p.Cell = cell;
      p.Pile = i;
      out.push_back(p);
    }
  std::vector<int> cards;
  for (int id = 0; id < ctx.oArray.TotalCards(); ++id)
    if (ctx.Cards[id].OnTable() && ctx.Cards[id].Visible) cards.push_back(id);
  // Sorting by Stacking gives the draw order, with the later card painted over the earlier.
  std::sort(cards.begin(), cards.end(),
            [&](int a, int b) { return ctx.Cards[a].Stacking < ctx.Cards[b].Stacking; });
  for (int id : cards) {
    const engine::CardState& c = ctx.Cards[id];
    Placement p;
    p.X = static_cast<int>(std::lround(c.Left));
    p.Y = static_cast<int>(std::lround(c.Top));
    p.Face = c.FaceDown() ? Placement::FaceDown : Placement::FaceUp;
    p.Rank = c.Num;
    p.Suit = c.Suit;
    p.Cell = c.Cell;
    p.Pile = c.Pile;
    p.Pos = c.Pos;
    out.push_back(p);
  }
  return out;
}

bool DealtPlacements(const QString& gameName, std::int64_t number, std::vector<Placement>& out,
                     QString* error) {
  engine::EngineContext ctx;
  // A non-empty reason means the deal failed, and out is then left as it was.
  const QString why = catalogue::SetUpAndDeal(ctx, gameName, number);
  if (!why.isEmpty()) {
    if (error) *error = why;
    return false;
  }
  out = TablePlacements(ctx);
  return true;
}

}  // namespace previews
