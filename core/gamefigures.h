#pragma once
// A game's figures as the game flow takes them (mGen::StoreFigures): the read-out shows them,
// the score store records them once the game ends.
#include <cstdint>

namespace core {

struct GameFigures {
  std::int32_t Time = 0;  // seconds
  std::int32_t Moves = 0;
  std::int16_t Score = 0;
};

}  // namespace core
