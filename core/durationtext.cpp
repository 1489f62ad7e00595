/*
 * Turns a second count into "h:mm:ss", with negatives clamped to zero.
 */
#include "core/durationtext.h"

namespace core {

QString DurationText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::int64_t h = seconds / 3600;
  // 3725 seconds gives h 1, m 2, s 5, which is "1:02:05".
  const std::int64_t m = (seconds / 60) % 60;
  const std::int64_t s = seconds % 60;
  return QStringLiteral("%1:%2:%3")
      .arg(h)
      .arg(m, 2, 10, QLatin1Char('0'))
      .arg(s, 2, 10, QLatin1Char('0'));
}

}  // namespace core
