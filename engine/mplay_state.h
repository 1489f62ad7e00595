#pragma once
// The play rules' own state, one per engine context: the reserve pull of GameType 6, the
// card held by the pick, and a pass the player asked for while a drag was held.
#include <array>
#include <cstdint>
#include <vector>

namespace engine::mPlay {

// A drop target in the order a pass offers it, with the card place it is hit on: a tableau
// pile's top card (position -1 when empty, one step before its first place), a reserve or
// foundation pile's first place.
struct Target {
  int cell = 0, pile = 0, top = -1;
  std::int32_t X = 0, Y = 0;
};

// The targets of the last drop and what they were worked out from. A player tries many drops
// between two moves; the places change only with the slots, the faces, the layout, the game
// type and whether the foundations are offered.
struct TargetCache {
  std::uint64_t slotGen = 0, faceGen = 0, layoutRev = 0;
  std::int32_t gameType = 0;
  bool withGoals = false;
  int count = -1;  // -1: nothing kept
  std::array<Target, 3 * 26> targets{};
};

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
  // Moves run the after-move pass (EnableAfterMovePass). A bare context (the model's tests, the
  // build tools' deals) moves cards without it.
  bool AfterMovePass = false;
  TargetCache Targets;
};

}  // namespace engine::mPlay
