/*
 * Reads single fields of one card by PicID, each a lookup through ctx.Cards, whose reader checks
 * that PicID lies in 0 to 103. Left and top are kept as real twips and come back as whole numbers
 * through WholeTwips.
 */
#include "engine/cardreads.h"

#include <limits>

#include "core/numbers.h"
#include "engine/context.h"

namespace engine::mFunc {
namespace {

// NaN fails v == v and reads as 0. Values at or beyond the int32 range take its end, so 3e10 reads
// as 2147483647. The rest round halves to even: 2.5 gives 2 and 3.5 gives 4.
std::int32_t WholeTwips(double v) {
  // Clamped before the conversion: a far drag must never wrap or overflow.
  if (!(v == v)) return 0;
  if (v >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(core::RoundHalfEven(v));
}

}  // namespace

std::int32_t CardCell(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Cell; }
std::int32_t CardPile(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Pile; }
std::int32_t CardPos(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Pos; }
std::int32_t CardLeft(const EngineContext& ctx, int PicID) { return WholeTwips(ctx.Cards[PicID].Left); }
std::int32_t CardTop(const EngineContext& ctx, int PicID) { return WholeTwips(ctx.Cards[PicID].Top); }
std::int16_t CardNum(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Num; }
std::int32_t CardFaceMode(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].FaceMode; }
std::int16_t CardSuit(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Suit; }
std::int16_t CardSuitpile(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Suitpile; }
// 1 for suits 0 and 2, else 2.
std::int32_t CardColor(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Color(); }

}  // namespace engine::mFunc
