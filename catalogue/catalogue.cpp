#include "catalogue/catalogue.h"

#include "catalogue/families.h"
#include "core/cdata.h"
#include "engine/cgames.h"

namespace catalogue {

void RegisterGames(core::cData& data) {
  // Registration order numbers the groups 1 to 11 and so fixes every GameID.
  gBDozen::RegisterGames(data);
  gBeCastle::RegisterGames(data);
  gCanfield::RegisterGames(data);
  gFan::RegisterGames(data);
  gFortyThieves::RegisterGames(data);
  gFourSeasons::RegisterGames(data);
  gFreecell::RegisterGames(data);
  gKlondike::RegisterGames(data);
  gSirTommy::RegisterGames(data);
  gSpider::RegisterGames(data);
  gYukon::RegisterGames(data);
}

bool SetupLayout(const QString& gameName, engine::cGames& games) {
  // Names are unique across the families, so at most one acts; the most played are asked first.
  using Offer = bool (*)(const QString&, engine::cGames&);
  static constexpr Offer kOffers[] = {
      gFreecell::SetupLayout,     gKlondike::SetupLayout, gSpider::SetupLayout,
      gFortyThieves::SetupLayout, gBeCastle::SetupLayout, gFan::SetupLayout,
      gBDozen::SetupLayout,       gCanfield::SetupLayout, gYukon::SetupLayout,
      gFourSeasons::SetupLayout,  gSirTommy::SetupLayout};
  for (Offer offer : kOffers)
    if (offer(gameName, games)) return true;
  return false;
}

}  // namespace catalogue
