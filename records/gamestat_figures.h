#pragma once
// What the game statistics window shows, worked out without a window: the summary lines, the
// percentages, the date ranges and the chart tables, from the score store's totals.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/charttable.h"
#include "records/scorerecords.h"

namespace records {

// A value rounded to 2 places (halves to even), then to 15 significant digits, written without
// trailing zeros or group separators and with the locale's decimal point: 50, 66.67, 12.5.
QString RoundedText(double value, const QLocale& locale = QLocale());

// The 13 lines of the "General Summary", "Games Played : " to "Winning Percentage : ".
QStringList GeneralLines(const TotalsRecord& t, const QLocale& locale = QLocale());

// The game list's Perc: won x 100 / played to 2 places ("66.67%").
QString GamePercText(const TotalsRecord& t, const QLocale& locale = QLocale());
// The player list's Perc: won / played to 2 places, then x 100 ("67%").
QString PlayerPercText(const TotalsRecord& t, const QLocale& locale = QLocale());

// [won, played - won], labelled "Won : " n and "Lost : " n.
struct ChartData {
  platform::ChartTable Table;
  QStringList Labels;
  std::vector<QString> Rows = {};  // the rows' texts (periods, game numbers); none: numbered
};
ChartData WonLostChart(const TotalsRecord& t);
// [score, or 0 when negative; moves; time], labelled "Score", "Moves", "Time".
ChartData TotalsChart(const TotalsRecord& t);
// One row [score, moves, time] a result, as stored, named by its game number; one row of empty
// cells for none.
ChartData ResultsChart(const std::vector<ScoreRecord>& results);

// One choice of the "Date-wise" tab.
struct DateRange {
  QString Key;   // "5d"
  QString Text;  // "Last 5 Days"
  QString Unit;  // "d", "m" or "yyyy"
};
const std::vector<DateRange>& DateRanges();
// The periods before the current one: 4, 9 or 29; 0 for a key not listed.
int PeriodsBefore(const QString& key);
// The first column's header: "Day", "Month" or "Year"; empty for a key not listed.
QString PeriodHeader(const QString& key);
// `now` moved k calendar units (days, months, years), so every period keeps its own date.
QDateTime PeriodReference(const QDateTime& now, const QString& unit, int k);

}  // namespace records
