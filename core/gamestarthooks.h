#pragma once
// The game flow as the windows above the engine reach it (the choosers, the favourites): the
// table binds these to the engine's mGen.StartGame, mGen.EndGame and mFunc.RandomGameNumber.
#include <QString>
#include <cstdint>
#include <functional>

#include "core/gamenumber.h"

namespace core {

struct GameStartHooks {
  std::function<void(const QString&, const core::GameNumber&)> StartGame;
  std::function<void(std::int16_t)> EndGame;
  std::function<core::GameNumber()> RandomGameNumber;
};

}  // namespace core
