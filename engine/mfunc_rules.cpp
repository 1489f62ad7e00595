/*
 * Applies the build-order rules of mfunc_rules.h to cards on the table. Each entry reads the two
 * cards' rank, suit and colour from ctx.Cards into RuleCards and passes them to Follows or
 * RankStepOf. IsRunInOrder and the empty-pile counts read the table model through oArray. Nothing
 * is changed.
 */
#include "engine/mfunc_rules.h"

#include <algorithm>

#include "engine/cardreads.h"
#include "engine/context.h"

namespace engine::mFunc {

namespace {
// Every rule test reads two cards through this; it must inline.
inline RuleCard Read(const EngineContext& ctx, int PicID) {
  const CardState& c = ctx.Cards[PicID];
  return {c.Num, c.Suit, c.Color()};
}
}  // namespace

bool CardsFollow(const EngineContext& ctx, int Lower, int Upper, std::int32_t Order,
                 std::int16_t Wrap) {
  return Follows(Read(ctx, Lower), Read(ctx, Upper), Order, Wrap);
}

bool RankStep(const EngineContext& ctx, int Lower, int Upper, int Dir, int SuitRule,
              std::int16_t Wrap) {
  return RankStepOf(Read(ctx, Lower), Read(ctx, Upper), Dir, SuitRule, Wrap);
}

bool IsRunInOrder(const EngineContext& ctx, int PicID, int Count) {
  const int p = CardPile(ctx, PicID);
  const int s = CardPos(ctx, PicID);
  const std::int32_t order = ctx.oGames.MultiOrder();  // 0 reads the tableau Order
  const std::int16_t wrap = WrapFlag(ctx.oGames.AK(kHome));
  // Always the tableau's slots, whatever cell the card is in.
  for (int k = 0; k < Count; ++k) {
    const int lower = ctx.oArray.GetPicID(kHome, p, s + k);
    const int upper = ctx.oArray.GetPicID(kHome, p, s + k + 1);
    // A negative PicID anywhere in the span means the run is broken.
    if (lower < 0 || upper < 0) return false;
    if (!CardsFollow(ctx, lower, upper, order, wrap)) return false;
  }
  return true;
}

std::int16_t EmptyPiles(const EngineContext& ctx, int Cell) {
  // Clamped so that a definition's pile count never reads past the model's arrays; a negative
  // count gives 0.
  const int piles = std::clamp<int>(ctx.oGames.Piles(Cell), 0, cArray::kPileCount);
  std::int16_t n = 0;
  for (int p = 0; p < piles; ++p)
    if (ctx.oArray.GetTop(Cell, p) == -1) ++n;
  return n;
}

std::int16_t MaxExtraCards(const EngineContext& ctx) {
  const int t = EmptyPiles(ctx, kHome);
  const int r = EmptyPiles(ctx, kRes);
  // Example: 2 empty tableau piles and 1 empty reserve pile give 2 x (1 + 1) + 1 = 5 extra cards.
  return static_cast<std::int16_t>(t * (r + 1) + r);
}

}  // namespace engine::mFunc
