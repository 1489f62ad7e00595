#pragma once
// One game's rules topic, written from the game as the engine sets it up and deals it: the
// counts come from the dealt table, the rules from the words of engine/describe.h.
#include <QString>

namespace core {
struct GameEntry;
}
namespace engine {
class EngineContext;
}

namespace help {

// The topic of game `e` (id `gameId`). `dealt` holds its table dealt from
// catalogue::ShownGameNumber, `other` the same game dealt from another number, so counts that
// change from deal to deal are told as that one deal's.
QString RulesPage(const core::GameEntry& e, int gameId, const engine::EngineContext& dealt,
                  const engine::EngineContext& other);

// The page frame shared by every topic.
QString Page(const QString& title, const QString& body);

}  // namespace help
