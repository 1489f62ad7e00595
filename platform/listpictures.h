#pragma once
// The small pictures of the windows' lists and choices, each at 1x and 2x:
// 1 a game, 2 a selected game or a listed result, 3 a player, 4 a root or a family, 5 a game.
#include <QIcon>

namespace platform {

QIcon ListPicture(int index);

}  // namespace platform
