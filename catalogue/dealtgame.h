#pragma once
// A catalogue game set up and dealt on an engine context as a game start does, for the build
// tools that read a game's real opening table (the rules pages, the previews) and their tests.
#include <QString>
#include <cstdint>

namespace engine {
class EngineContext;
class cGames;
}  // namespace engine

namespace catalogue {

// The game number whose deal a game's rules page and its preview show: the game's id.
inline std::int64_t ShownGameNumber(int gameId) { return gameId; }

// NewGameStart, the family set-up of `gameName`, then the deal of game number `number`
// (mGen::DealTable). Returns why it could not be dealt: a name no family holds, or the
// condition of the deal the definition broke; "" when the table is dealt. Deal faults are
// reported here, never stopped on.
QString SetUpAndDeal(engine::EngineContext& ctx, const QString& gameName, std::int64_t number);

// Why a definition lies beyond what the engine's table holds (more piles than it has places
// for, a deck outside 1 to 104 cards), "" when it fits. The engine stops on such a definition;
// SetUpAndDeal refuses it first, so a build tool can name the game.
QString BeyondTableLimits(const engine::cGames& games);

}  // namespace catalogue
