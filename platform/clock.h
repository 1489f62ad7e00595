#pragma once
// The current date and time, settable by tests.
#include <QDateTime>
#include <functional>

namespace platform {

QDateTime Now();
// An empty function restores the system clock.
void SetClock(std::function<QDateTime()> clock);

}  // namespace platform
