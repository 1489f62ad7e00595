#pragma once
// A deal of one game drawn from its definition: the piles where the engine's geometry puts
// them, the cards each pile receives under the game's deal patterns, faces up or down.
// The cards' values come from a fixed shuffle per game, so a preview never changes.
#include <QString>
#include <vector>

#include "art/previews/render.h"

namespace engine {
class cGames;
}

namespace previews {

// Empty places first, then the cards in the order they are dealt. False with the reason in
// *error when the definition cannot be dealt (too few cards, piles beyond the table's limits).
bool SketchDeal(engine::cGames& games, unsigned seed, std::vector<Placement>& out,
                QString* error);

}  // namespace previews
