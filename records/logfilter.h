#pragma once
// Which loaded results the log lists: by player, by game and by a date range counted in
// calendar days or months back from today. Headless, over the store's loaded records.
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/datetext.h"

namespace records {

class cScore;

// The log's date ranges in their order; the last one, "Show All", has no key.
struct LogDateRange {
  const char* Key;
  const char* Text;
};
inline constexpr std::array<LogDateRange, 7> kLogDateRanges = {{{"t", "Show Today"},
                                                                 {"3d", "Last 3 Days"},
                                                                 {"7d", "Last 7 Days"},
                                                                 {"30d", "Last 30 Days"},
                                                                 {"3m", "Last 3 Months"},
                                                                 {"5m", "Last 5 Months"},
                                                                 {"", "Show All"}}};

struct LogFilter {
  std::optional<QString> Player;  // none: every player
  std::optional<QString> Game;    // none: every game
  QString DateKey;                // empty: every date, unreadable and later ones too
};

// Whether a result dated `date` lies in the range of `key` seen from `today`: d calendar days
// back (midnights passed) from 0 to 3, 7 or 30, or 0 for "t"; from d = 0 back to m = 3 or 5
// month boundaries for "3m" and "5m". An empty key takes every date; an unreadable or empty
// date, a later day than today or an unknown key lies in no range.
bool InLogDateRange(const core::DateStamp& date, const QString& key, const QDate& today);

// The load-order positions (1 to ScoreTop) of the records that pass; names compare exactly.
std::vector<int> LogPositions(const cScore& score, const LogFilter& filter, const QDate& today);

}  // namespace records
