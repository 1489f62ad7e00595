#pragma once
// A headless table for the play benchmark and the soak: a data object in a private temporary
// home, an engine context on the checking view, the real catalogue.
#include <QTemporaryDir>
#include <memory>

#include "core/cdata.h"
#include "tests/play/catalogueplay.h"

namespace playbench {

struct PlayTable {
  QTemporaryDir dir;
  playtest::PlayView view;
  std::unique_ptr<engine::EngineContext> ctx;

  PlayTable() {
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    core::CreateData();
    core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
    ctx = playtest::CatalogueContext(view);
  }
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
