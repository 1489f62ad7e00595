#pragma once
// What the game chooser and the number chooser share: the game flow's hooks, the player walk,
// the one order of game names, the player change before a new game, and their small pictures.
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/gamenumber.h"

class QComboBox;

namespace table {

// The game flow as the choosers reach it; the main window binds these to the engine.
struct GameStartHooks {
  std::function<void(const QString&, const core::GameNumber&)> StartGame;  // mGen.StartGame
  std::function<void(std::int16_t)> EndGame;                               // mGen.EndGame
  std::function<core::GameNumber()> RandomGameNumber;  // mFunc.RandomGameNumber
};

namespace chooser {

constexpr int kTwipsPerPixel = 15;
inline QRect Twips(int x, int y, int w, int h) {
  return QRect(x / kTwipsPerPixel, y / kTwipsPerPixel, w / kTwipsPerPixel, h / kTwipsPerPixel);
}

// Tahoma at the given size (8.25 unless told).
QFont Tahoma(double points = 8.25, bool bold = false);

// The stored players: the non-empty slots 1 to 20 in order, each name once.
QStringList ListedPlayers();

// The one order of game names in every list: case-insensitive and the same under every locale;
// names differing only in case keep a fixed order.
bool GameNameLess(const QString& a, const QString& b);

// The item chosen in a player box, or a null text when none is: a text typed over the box
// is no player, even when it spells one.
QString ChosenPlayer(const QComboBox& box);

// Makes `player` the current player for the next game. A game still running is first ended as
// lost, so its result goes to the player who played it.
void TakePlayer(const QString& player, const GameStartHooks& hooks);

// Shows `box` centred on the primary screen.
void CentreOnScreen(QWidget& box);

// The chooser's pictures: 2 selected game, 3 player, 4 root and family, 5 game.
QIcon Picture(int index);

}  // namespace chooser
}  // namespace table
