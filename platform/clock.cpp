/*
 * Now calls the function SetClock stored, or reads the system clock while that function is empty.
 */
#include "platform/clock.h"

namespace platform {
namespace {
std::function<QDateTime()>& Clock() {
  static std::function<QDateTime()> clock;
  return clock;
}
}  // namespace

QDateTime Now() { return Clock() ? Clock()() : QDateTime::currentDateTime(); }

void SetClock(std::function<QDateTime()> clock) { Clock() = std::move(clock); }

}  // namespace platform
