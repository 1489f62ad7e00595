#pragma once
// A headless table for the play benchmark and the soak: a data object in a private temporary
// home, an engine context on the checking view, the real catalogue.
#include <memory>

#include "bench/privatedata.h"
#include "core/cdata.h"
#include "tests/play/catalogueplay.h"

namespace playbench {

struct PlayTable : bench::PrivateData {
  playtest::PlayView view;
  std::unique_ptr<engine::EngineContext> ctx;

  PlayTable() { ctx = playtest::CatalogueContext(view); }
  ~PlayTable() {
    ctx.reset();
    core::ReleaseData();
  }
  std::vector<QString> Names() const {
    std::vector<QString> v;
    for (int sid = 1; sid <= core::oData->TotalGames(); ++sid)
      v.push_back(core::oData->GetGame(sid));
    return v;
  }
};

}  // namespace playbench
