#pragma once
// mFunc's reads of one card's state by PicID (0 to 103, checked), used throughout the engine.
// A card lying on no pile reads Cell, Pile and Pos as kOffTable (-1).
#include <cstdint>

namespace engine {
class EngineContext;
}

namespace engine::mFunc {

std::int32_t CardCell(const EngineContext& ctx, int PicID);
std::int32_t CardPile(const EngineContext& ctx, int PicID);
std::int32_t CardPos(const EngineContext& ctx, int PicID);
// Left and top in whole twips, halves to the even neighbour.
std::int32_t CardLeft(const EngineContext& ctx, int PicID);
std::int32_t CardTop(const EngineContext& ctx, int PicID);
std::int16_t CardNum(const EngineContext& ctx, int PicID);
std::int32_t CardFaceMode(const EngineContext& ctx, int PicID);
std::int16_t CardSuit(const EngineContext& ctx, int PicID);
std::int16_t CardSuitpile(const EngineContext& ctx, int PicID);
std::int32_t CardColor(const EngineContext& ctx, int PicID);

}  // namespace engine::mFunc
