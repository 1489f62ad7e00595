#include "art/previews/previewset.h"

#include "art/previews/render.h"

namespace previews {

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
  (void)error;
  out.clear();
  // Until the game definitions are drawn, a plain row of piles that differs from game to game.
  for (int id : ExpectedGameIDs()) {
    std::vector<Placement> cards;
    const int piles = 4 + id % 7;
    for (int p = 0; p < piles; ++p)
      for (int k = 0; k <= (id + p) % 5; ++k)
        cards.push_back({1000 + p * 1300, 2200 + k * 250, Placement::FaceUp, (id * 7 + p * 13 + k) % 52});
    cards.push_back({1000, 400, Placement::FaceDown, 0});
    for (int f = 0; f < 4; ++f) cards.push_back({1000 + (3 + f) * 1300, 400, Placement::Holder, 0});
    out.push_back({id, QStringLiteral("game %1").arg(id), RenderPreview(cards)});
  }
  return true;
}

}  // namespace previews
