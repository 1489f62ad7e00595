#pragma once
// The catalogue: 350 games in 11 families, held as constant tables.
#include <QString>

namespace core {
class cData;
}
namespace engine {
class cGames;
}

namespace catalogue {

// Registers the 11 families in group order (1 Baker's Dozen ... 11 Yukon).
void RegisterGames(core::cData& data);

// Fills the definition of the named game (exact, case-sensitive match); false and no call
// at all for a name no family holds. Call games.NewGameStart() first.
bool SetupLayout(const QString& gameName, engine::cGames& games);

}  // namespace catalogue
