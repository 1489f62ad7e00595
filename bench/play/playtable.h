#pragma once
// A headless table for the play benchmark and the soak: a data object in a private temporary
// home, an engine context on the checking view, the real catalogue.
#include <QTemporaryDir>
#include <memory>

#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "tests/play/randomplayer.h"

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
    ctx = std::make_unique<engine::EngineContext>(&view);
    view.Bind(&ctx->Cards);
    ctx->Flow.Links.RegisterGames = catalogue::RegisterGames;
    ctx->Flow.Links.SetupLayout = catalogue::SetupLayout;
    engine::mGen::InitTable(*ctx);
    engine::mPlay::InstallHooks(*ctx);
    ctx->Hooks.PlaySound = [](const QString&) {};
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
