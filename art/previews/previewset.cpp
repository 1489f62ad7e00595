/*
 * Produces the preview picture of every registered game, then checks that the resulting ids are
 * exactly the expected set. Games are dealt in registry order and sorted by id before the check.
 */
#include "art/previews/previewset.h"

#include <algorithm>

#include "art/previews/dealtpreview.h"
#include "art/previews/render.h"
#include "catalogue/catalogue.h"
#include "catalogue/dealtgame.h"
#include "core/cdata.h"

namespace previews {

// Family 7, member 3 is 703, so the list runs 101 to 120, then 201 to 225, and so on up to 1120.
std::vector<int> ExpectedGameIDs() {
  // Members per family 1 to 11; a game's id is family x 100 + member.
  static constexpr int kMembers[] = {20, 25, 20, 15, 45, 10, 65, 60, 10, 60, 20};
  std::vector<int> ids;
  for (int family = 1; family <= 11; ++family)
    for (int member = 1; member <= kMembers[family - 1]; ++member)
      ids.push_back(family * 100 + member);
  return ids;
}

bool DrawAllPreviews(std::vector<Preview>& out, QString* error) {
  out.clear();
  core::cData registry;
  catalogue::RegisterGames(registry);
  // Registry slots are numbered from 1. The first game that fails to deal stops the loop, leaving
  // out holding the previews drawn so far.
  for (int sid = 1; sid <= registry.TotalGames(); ++sid) {
    const QString name = registry.GetGame(sid);
    const int id = registry.GetGameID(name);
    std::vector<Placement> table;
    QString why;
    if (!DealtPlacements(name, catalogue::ShownGameNumber(id), table, &why)) {
      if (error) *error = QStringLiteral("%1 (%2): cannot deal: %3").arg(name, QString::number(id), why);
      return false;
    }
    out.push_back({id, name, RenderPreview(table)});
  }
  std::sort(out.begin(), out.end(),
            [](const Preview& a, const Preview& b) { return a.GameID < b.GameID; });

  std::vector<int> ids;
  for (const Preview& p : out) ids.push_back(p.GameID);
  // Comparing the sorted ids with the expected list catches missing, extra and repeated ids alike.
  if (ids != ExpectedGameIDs()) {
    if (error)
      *error = QStringLiteral("the registry gives %1 games whose ids are not the eleven families'")
                   .arg(ids.size());
    return false;
  }
  return true;
}

}  // namespace previews
