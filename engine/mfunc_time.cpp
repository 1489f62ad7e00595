#include "engine/mfunc_time.h"

#include <cmath>
#include <limits>

#include "core/cdata.h"
#include "core/durationtext.h"
#include "engine/context.h"
#include "platform/clock.h"

namespace engine::mFunc {

namespace {

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// The next draw in [0, 1) with 53 bits, after the clock has been mixed into the state.
double NextNumberDraw(std::uint64_t& state) {
  state = Mix(state ^ Mix(static_cast<std::uint64_t>(platform::Now().toMSecsSinceEpoch())));
  state = state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(Mix(state) >> 11) * 0x1.0p-53;
}

}  // namespace

std::int32_t ElapsedSeconds(const EngineContext& ctx) {
  if (!ctx.GameRunning()) return 0;
  const QDateTime& start = ctx.Flow.GameStart;
  if (!start.isValid()) return 0;
  const std::int64_t s = start.secsTo(platform::Now());
  if (s <= 0) return 0;
  if (s > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(s);
}

QString FormatDuration(std::int32_t seconds) { return core::DurationText(seconds); }

std::int64_t RandomGameNumber(EngineContext& ctx) {
  return RandomGameNumber(ctx, core::oData->RangeIndex());
}

std::int64_t RandomGameNumber(EngineContext& ctx, int rangeIndex) {
  if (rangeIndex > 15) rangeIndex = 15;
  std::int64_t v = 0;
  if (rangeIndex >= 1) {
    v = 1;
    for (int i = 0; i < rangeIndex; ++i) v *= 10;
  }
  const double r = NextNumberDraw(ctx.Flow.NumberRngState);
  std::int64_t n = static_cast<std::int64_t>(std::floor(static_cast<double>(v) * r));
  if (n >= v) n = v - 1;  // a draw just below 1 must not round up to v
  return n <= 0 ? 1 : n;
}

}  // namespace engine::mFunc
