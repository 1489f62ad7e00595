#pragma once
// The play rules' own state, one per engine context: the reserve pull of GameType 6, the
// card held by the pick, and a pass the player asked for while a drag was held.
#include <cstdint>
#include <vector>

namespace engine::mPlay {

struct PlayState {
  // The card the last accepted press picked up (-1: none). Moves and the release act only on it.
  int HeldPicID = -1;
  // GameType 6: the held card was pulled out of reserve pile 0 at ResPulledPos; ResCovered
  // holds the cards that lay on it, bottom up (no cap: the pile can be as high as the deck).
  bool ResPulled = false;
  std::int16_t ResPulledPos = 0;
  std::vector<std::int16_t> ResCovered;
  // Autoplay was switched on during a drag: the pass runs after the release.
  bool AfterMovePending = false;
};

}  // namespace engine::mPlay
