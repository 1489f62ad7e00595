#include "catalogue/catalogue.h"

#include "core/cdata.h"
#include "engine/cgames.h"

namespace catalogue {

void RegisterGames(core::cData& data) { (void)data; }

bool SetupLayout(const QString& gameName, engine::cGames& games) {
  (void)gameName;
  (void)games;
  return false;
}

}  // namespace catalogue
