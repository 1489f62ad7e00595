// The top-20 lists of cScore: one pass over the loaded records in load order, each record that
// qualifies inserted into at most 20 slots; nothing is sorted as a whole.
#include <algorithm>
#include <functional>

#include "records/cscore.h"

namespace records {
namespace {

constexpr int kSlots = cScore::kTopSlots;

// The slots while a ranking runs, as load positions and their keys; the records are copied
// once the pass is done.
struct Ranking {
  std::array<int, kSlots> at{};
  std::array<std::int32_t, kSlots> key{};
  int filled = 0;

  // Puts the record at `position` into the first slot whose key it equals or beats, moving the
  // slots below down one (the last drops out); an equal key goes above, so the later loaded of
  // two equals stands first.
  template <typename Beats>
  void Offer(int position, std::int32_t k, Beats beats) {
    if (filled == kSlots && !beats(k, key[kSlots - 1])) return;
    int p = 0;
    while (p < filled && !beats(k, key[p])) ++p;
    for (int i = std::min(filled, kSlots - 1); i > p; --i) {
      at[i] = at[i - 1];
      key[i] = key[i - 1];
    }
    at[p] = position;
    key[p] = k;
    filled = std::min(filled + 1, kSlots);
  }

  // Copies of the ranked records into `top`, the rest cleared; how many were filled.
  int CopyInto(const cScore& score, std::array<ScoreRecord, kSlots>& top) const {
    top.fill(ScoreRecord{});
    for (int i = 0; i < filled; ++i) top[static_cast<std::size_t>(i)] = score.RecordAt(at[i]);
    return filled;
  }
};

}  // namespace

void cScore::Sort(const QString& gName, const QString& Player, std::int16_t Won) {
  Ranking top;
  // A name that was not loaded matches no record.
  const std::uint32_t game = GameIndex(gName), player = PlayerIndex(Player);
  auto offer = [&](int at) {
    const Stored& r = ScoreList[static_cast<std::size_t>(at - 1)];
    if (r.Score <= 0) return;
    if (Won == 1 && r.Won == 0) return;
    if (!gName.isEmpty() && r.Game != game) return;
    if (!Player.isEmpty() && r.Player != player) return;
    top.Offer(at, r.Score, std::greater_equal<>());
  };
  if (gName.isEmpty() && Player.isEmpty()) {
    for (int at = 1; at <= ScoreTop(); ++at) offer(at);
  } else {
    // A named game or player walks only its own records, which the load keeps in load order.
    const std::vector<int>* walk =
        gName.isEmpty() ? &PlayerPositions(Player) : &GamePositions(gName);
    if (!gName.isEmpty() && !Player.isEmpty() && PlayerPositions(Player).size() < walk->size())
      walk = &PlayerPositions(Player);
    for (int at : *walk) offer(at);
  }
  topFilled_ = top.CopyInto(*this, TopList);
}

void cScore::FinSort(bool Time, bool Moves) {
  Ranking top;
  if (Moves || Time) {
    for (int at = 1; at <= ScoreTop(); ++at) {
      const Stored& r = ScoreList[static_cast<std::size_t>(at - 1)];
      if (r.Won != 1) continue;
      const std::int32_t k = Moves ? r.Moves : r.Time;
      if (k > 0) top.Offer(at, k, std::less_equal<>());
    }
  }
  topFilled_ = top.CopyInto(*this, TopList);
}

ScoreRecord cScore::TopSlot(int slot) const {
  if (slot < 1 || slot > topFilled_) return ScoreRecord{};
  return TopList[static_cast<std::size_t>(slot - 1)];
}

}  // namespace records
