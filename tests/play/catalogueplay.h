#pragma once
// A headless engine context wired to the real catalogue as the program wires it (games,
// layouts, the table and play hooks), silent, on a PlayView: shared by the all-games test, the
// soak and the benchmark. core::oData must exist. No GoogleTest in here.
#include <memory>

#include "catalogue/catalogue.h"
#include "tests/play/randomplayer.h"

namespace playtest {

inline std::unique_ptr<engine::EngineContext> CatalogueContext(PlayView& view) {
  auto ctx = std::make_unique<engine::EngineContext>(&view);
  view.Bind(&ctx->Cards);
  ctx->Flow.Links.RegisterGames = catalogue::RegisterGames;
  ctx->Flow.Links.SetupLayout = catalogue::SetupLayout;
  engine::mGen::InitTable(*ctx);
  engine::mPlay::EnableAfterMovePass(*ctx);
  ctx->Hooks.PlaySound = [](const QString&) {};
  return ctx;
}

}  // namespace playtest
