#pragma once
// The small pictures of the windows' lists and choices, each at 1x and 2x.
#include <QIcon>

namespace platform {

// What each picture shows, and where the windows use it.
enum class ListPic {
  kItem = 1,    // one card: a choice's game, date range or finished-games item; a session row
  kMarked = 2,  // a card on a gold disc: the selected game, a listed result, the running game
  kPlayer = 3,  // head and shoulders: a player
  kFamily = 4,  // a fan of three cards: a tree's root, a family or a category, a favourite game
  kGame = 5,    // one card: a game or a picture in a tree
};

QIcon ListPicture(ListPic picture);

}  // namespace platform
