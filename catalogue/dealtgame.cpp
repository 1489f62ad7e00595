/*
 * Sets up a named catalogue game on an engine context and deals it. Before dealing, it checks the
 * definition against the table's fixed capacities, so a definition that does not fit comes back as
 * text naming the reason instead of stopping the engine.
 */
#include "catalogue/dealtgame.h"

#include <array>

#include "catalogue/catalogue.h"
#include "core/gamenumber.h"
#include "engine/context.h"
#include "engine/mgen.h"

namespace catalogue {

QString BeyondTableLimits(const engine::cGames& games) {
  using engine::HolderStore;
  // Tableau, foundation and reserve piles each have a place-holder; stock and waste piles
  // only slots.
  const std::array<int, engine::kCells> maxPiles = {
      HolderStore::kCount[engine::kHome], engine::cArray::kPileCount, engine::cArray::kPileCount,
      HolderStore::kCount[engine::kGoal], HolderStore::kCount[engine::kRes]};
  // Each cell is checked against its own limit, and the first one out of range is returned; a
  // negative pile count is refused as well.
  for (int cell = 0; cell < engine::kCells; ++cell) {
    const int piles = games.Piles(cell);
    if (piles < 0 || piles > maxPiles[static_cast<std::size_t>(cell)])
      return QStringLiteral("%1 piles in cell %2, more than the table holds").arg(piles).arg(cell);
  }
  if (games.TotalCards() < 1 || games.TotalCards() > engine::kMaxCards)
    return QStringLiteral("TotalCards %1 is outside 1 to %2")
        .arg(games.TotalCards())
        .arg(engine::kMaxCards);
  return {};
}

QString SetUpAndDeal(engine::EngineContext& ctx, const QString& gameName, std::int64_t number) {
  ctx.oGames.NewGameStart();
  if (!SetupLayout(gameName, ctx.oGames)) return QStringLiteral("no family sets it up");
  if (QString beyond = BeyondTableLimits(ctx.oGames); !beyond.isEmpty()) return beyond;
  // Makes DealTable report deal faults in its returned text rather than stopping on them.
  ctx.Flow.DealFaultsReported = true;
  return engine::mGen::DealTable(ctx, core::GameNumber(number));
}

}  // namespace catalogue
