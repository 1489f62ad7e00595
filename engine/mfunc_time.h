#pragma once
// mFunc's routines of the game flow's clock and numbers: the running game's elapsed seconds,
// the "h:mm:ss" text of a duration, and a proposed game number for a new deal.
#include <QString>
#include <cstdint>

namespace engine {
class EngineContext;
}

namespace engine::mFunc {

// Whole seconds from the running game's stored start to now (platform::Now); 0 when no game
// runs or the clock was set back before the start; saturated at the 32-bit maximum.
std::int32_t ElapsedSeconds(const EngineContext& ctx);

// "h:mm:ss" with whole hours ("61:00:00"); a negative count gives "0:00:00".
QString FormatDuration(std::int32_t seconds);

// A game number from 1 to 10^RangeIndex - 1 (1 when RangeIndex is below 1), drawn from the
// number generator of ctx, never the deal's; the clock is mixed into its state on every call,
// so two calls in one millisecond still differ.
std::int64_t RandomGameNumber(EngineContext& ctx);
// The same with the range given (RangeIndex 0 to 15; above 15 reads as 15).
std::int64_t RandomGameNumber(EngineContext& ctx, int rangeIndex);

}  // namespace engine::mFunc
