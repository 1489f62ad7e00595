#pragma once
// The game flow's own state (mGen): the redeal count, the deal in progress, the start of the
// running game, the game-number generator and the links to the layers above the engine, which
// the application wires in before mGen::InitTable. One per engine context.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rng.h"

namespace core {
class cData;
class ScoreLink;
}  // namespace core

namespace engine {

class cGames;
class EngineContext;

// The layers above the engine as the game flow reaches them.
struct GameFlowLinks {
  // The eleven family registrations, in group order (catalogue::RegisterGames).
  std::function<void(core::cData&)> RegisterGames;
  // Fills the definition of the named game; false for a name no family holds
  // (catalogue::SetupLayout). Called after cGames::NewGameStart.
  std::function<bool(const QString&, cGames&)> SetupLayout;
  // oScore: where an ended game is stored. Null: nothing is stored.
  core::ScoreLink* Score = nullptr;
};

struct GameFlow {
  GameFlowLinks Links;
  // Redeals made in the current game: 0 at every start, raised by each redeal.
  std::int16_t RedealCount = 0;
  // True from the shuffle to the end of mGen::StartGame: user input must not reach the game.
  bool DealInProgress = false;
  // What was asked for during the deal (a close) and runs once it is done, in order.
  std::vector<std::function<void()>> AfterDeal;
  // The running game's start, kept as a date-time so no text is read back.
  QDateTime GameStart;
  // mFunc::RandomGameNumber's own generator (never the deal's).
  Rng NumberRng{0x6a09e667f3bcc909ULL};
  // The first condition the last deal found broken ("" none); see mCards::DealConditionBroken.
  QString DealFault;
  // Set by a caller that reports DealFault itself (the build tools): nothing on stderr.
  bool DealFaultsReported = false;
  // Lives as long as the context: the card-back link InitTable hands to the core holds it
  // weakly, so a back change after the context is gone reaches nothing.
  std::shared_ptr<EngineContext*> Self;
};

}  // namespace engine
