#pragma once
// The one text of a duration, "h:mm:ss", used by every window and report that shows a time.
#include <QString>
#include <cstdint>

namespace core {

// Whole hours without a leading zero and without wrapping (61 hours is "61:00:00"), minutes
// and seconds with two digits. A negative count (a damaged record) gives "0:00:00".
QString DurationText(std::int64_t seconds);

}  // namespace core
