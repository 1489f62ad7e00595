#pragma once
// mFunc's reads of one card's state by PicID (0 to 103, checked), used throughout the engine.
// A card lying on no pile reads Cell, Pile and Pos as kOffTable (-1). Inline: every pick, drag
// and drop reads them several times.
#include <cstdint>
#include <limits>

#include "core/numbers.h"
#include "engine/context.h"

namespace engine::mFunc {

namespace detail {
// Clamped before the conversion: a far drag must never wrap or overflow.
inline std::int32_t WholeTwips(double v) {
  if (!(v == v)) return 0;
  if (v >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (v <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(core::RoundHalfEven(v));
}
}  // namespace detail

inline std::int32_t CardCell(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Cell; }
inline std::int32_t CardPile(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Pile; }
inline std::int32_t CardPos(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Pos; }
// Left and top in whole twips, halves to the even neighbour.
inline std::int32_t CardLeft(const EngineContext& ctx, int PicID) {
  return detail::WholeTwips(ctx.Cards[PicID].Left);
}
inline std::int32_t CardTop(const EngineContext& ctx, int PicID) {
  return detail::WholeTwips(ctx.Cards[PicID].Top);
}
inline std::int16_t CardNum(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Num; }
inline std::int32_t CardFaceMode(const EngineContext& ctx, int PicID) {
  return ctx.Cards[PicID].FaceMode;
}
inline std::int16_t CardSuit(const EngineContext& ctx, int PicID) { return ctx.Cards[PicID].Suit; }
inline std::int16_t CardSuitpile(const EngineContext& ctx, int PicID) {
  return ctx.Cards[PicID].Suitpile;
}
inline std::int32_t CardColor(const EngineContext& ctx, int PicID) {
  return ctx.Cards[PicID].Color();
}

}  // namespace engine::mFunc
