#pragma once
// Where the game flow records an ended game. The records side implements it (cScore); the
// application hands it to the engine at the table start-up, so the engine never sees records/.
#include <QString>
#include <cstdint>

#include "core/gamefigures.h"

namespace core {

// The outcome of storing one result. The store shows nothing itself: when Stored is false,
// the caller shows Message once, titled ProdName, and the game still ends.
struct StoreResult {
  bool Stored = true;
  QString Message;
  explicit operator bool() const { return Stored; }
};

class ScoreLink {
 public:
  virtual ~ScoreLink() = default;
  // Appends one line for the current game (oData's CurGName and CurGNo, the figures handed,
  // the current date) to the current player's score file. mWon: 1 won, 0 lost.
  virtual StoreResult AddScore(std::int16_t mWon, const GameFigures& figures) = 0;
  // Adds the same game to this run's session list (never written to disk).
  virtual void AddSesGame(std::int16_t mWon, const GameFigures& figures) = 0;
};

}  // namespace core
