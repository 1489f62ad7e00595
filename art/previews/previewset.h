#pragma once
// The set of previews: one picture per registered game, keyed by its game id.
#include <QImage>
#include <QString>
#include <vector>

namespace previews {

struct Preview {
  int GameID = 0;
  QString GameName;
  QImage Picture;
};

// The game ids of the eleven families, in order: the ids the library must hold.
std::vector<int> ExpectedGameIDs();

// Draws every game's preview, ordered by game id. False with the failing game named in *error.
bool DrawAllPreviews(std::vector<Preview>& out, QString* error);

}  // namespace previews
