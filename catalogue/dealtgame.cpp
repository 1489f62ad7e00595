#include "catalogue/dealtgame.h"

#include "catalogue/catalogue.h"
#include "core/gamenumber.h"
#include "engine/context.h"
#include "engine/mgen.h"

namespace catalogue {

QString SetUpAndDeal(engine::EngineContext& ctx, const QString& gameName, std::int64_t number) {
  ctx.oGames.NewGameStart();
  if (!SetupLayout(gameName, ctx.oGames)) return QStringLiteral("no family sets it up");
  ctx.Flow.DealFaultsReported = true;
  return engine::mGen::DealTable(ctx, core::GameNumber(number));
}

}  // namespace catalogue
