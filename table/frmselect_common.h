#pragma once
// What the game chooser and the number chooser share: the chosen player and the player change
// before a new game.
#include <QString>

#include "core/gamestarthooks.h"

class QComboBox;

namespace table {

using core::GameStartHooks;

namespace chooser {

// The stored name of the item chosen in a player box (filled by core::AddPlayerItem), or a null
// text when none is: a text typed over the box is no player, even when it spells one.
QString ChosenPlayer(const QComboBox& box);

// Makes `player` the current player for the next game. A game still running is first ended as
// lost, so its result goes to the player who played it.
void TakePlayer(const QString& player, const GameStartHooks& hooks);

}  // namespace chooser
}  // namespace table
