#include "records/logfilter.h"

#include "records/cscore.h"

namespace records {
namespace {

// The Julian days a range covers, first to last; an empty window when first > last.
struct DayWindow {
  bool Everything = false;
  std::int64_t First = 0;
  std::int64_t Last = -1;
  bool Holds(const core::DateStamp& date) const {
    if (Everything) return true;
    if (!date.IsValid()) return false;
    const std::int64_t day = date.Day();
    return day >= First && day <= Last;
  }
};

DayWindow WindowOf(const QString& key, const QDate& today) {
  DayWindow w;
  if (key.isEmpty()) {
    w.Everything = true;
    return w;
  }
  if (!today.isValid()) return w;
  const std::int64_t now = today.toJulianDay();
  auto daysBack = [&](int d) {
    w.First = now - d;
    w.Last = now;
  };
  // m month boundaries passed at most: from the first day of the month m months back.
  auto monthsBack = [&](int m) {
    w.First = QDate(today.year(), today.month(), 1).addMonths(-m).toJulianDay();
    w.Last = now;
  };
  if (key == QLatin1String("t")) daysBack(0);
  else if (key == QLatin1String("3d")) daysBack(3);
  else if (key == QLatin1String("7d")) daysBack(7);
  else if (key == QLatin1String("30d")) daysBack(30);
  else if (key == QLatin1String("3m")) monthsBack(3);
  else if (key == QLatin1String("5m")) monthsBack(5);
  return w;
}

}  // namespace

bool InLogDateRange(const core::DateStamp& date, const QString& key, const QDate& today) {
  return WindowOf(key, today).Holds(date);
}

std::vector<int> LogPositions(const cScore& score, const LogFilter& filter, const QDate& today) {
  const DayWindow window = WindowOf(filter.DateKey, today);
  std::vector<int> out;
  // The store already grouped the records by player and by game: walk the smaller group.
  const std::vector<int>* group = nullptr;
  if (filter.Player) group = &score.PlayerPositions(*filter.Player);
  if (filter.Game) {
    const std::vector<int>& games = score.GamePositions(*filter.Game);
    if (!group || games.size() < group->size()) group = &games;
  }
  auto consider = [&](int at) {
    const ScoreRecord r = score.RecordAt(at);
    if (filter.Player && r.Player != *filter.Player) return;
    if (filter.Game && r.Game != *filter.Game) return;
    if (window.Holds(r.Date)) out.push_back(at);
  };
  if (group) {
    for (int at : *group) consider(at);
  } else {
    for (int at = 1; at <= score.ScoreTop(); ++at) consider(at);
  }
  return out;
}

}  // namespace records
