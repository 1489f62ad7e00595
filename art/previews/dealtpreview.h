#pragma once
// What a game's preview draws: its table as the engine deals it from the game's shown number
// (catalogue::ShownGameNumber), read from the engine after the deal.
#include <QString>
#include <vector>

#include "art/previews/render.h"

namespace engine {
class EngineContext;
}

namespace previews {

// The visible place-holders, then every card on the table in the engine's stacking order (the
// later lies on the earlier), each where the deal placed it.
std::vector<Placement> TablePlacements(const engine::EngineContext& ctx);

// Sets game `gameName` up and deals number `number` on a fresh engine, then reads its table.
// False with the engine's reason in *error when it cannot be dealt.
bool DealtPlacements(const QString& gameName, std::int64_t number, std::vector<Placement>& out,
                     QString* error);

}  // namespace previews
