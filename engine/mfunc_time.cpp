/*
 * Reads the game flow's clock and draws proposed game numbers. ElapsedSeconds measures from
 * ctx.Flow.GameStart to platform::Now. RandomGameNumber reseeds ctx.Flow.NumberRng from the clock
 * before each draw.
 */
#include "engine/mfunc_time.h"

#include <cmath>
#include <limits>

#include "core/cdata.h"
#include "core/durationtext.h"
#include "core/gamenumberreader.h"
#include "engine/context.h"
#include "platform/clock.h"

namespace engine::mFunc {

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
  // 10^rangeIndex; no range (below 1) proposes 1.
  const std::int64_t v = rangeIndex >= 1 ? core::MaxGameNumber(rangeIndex) + 1 : 0;
  Rng& rng = ctx.Flow.NumberRng;
  rng.ReseedFromClock();
  const double r = rng.NextDouble();
  // Example: rangeIndex 3 gives v = 1000, and a draw of 0.4567 gives floor(456.7) = 456.
  std::int64_t n = static_cast<std::int64_t>(std::floor(static_cast<double>(v) * r));
  if (n >= v) n = v - 1;  // a draw just below 1 must not round up to v
  // A draw below 1 / v, or v = 0 when there is no range, returns 1.
  return n <= 0 ? 1 : n;
}

}  // namespace engine::mFunc
