/*
 * Turns a TotalsRecord or a list of score records into the texts and chart tables of the game
 * statistics window, and maps its date-range keys to period counts, headers and reference dates.
 * Averages divide by AtLeastOne so that an empty history gives zeros instead of a division by
 * zero. Per-hour rates stay in whole numbers, and every percentage passes through RoundedText for
 * two places in the locale's form.
 */
#include "records/gamestat_figures.h"

#include <algorithm>
#include <cmath>

#include "core/durationtext.h"
#include "core/numbers.h"

namespace records {

namespace {

// Played and the total time stand in as 1 when they are 0, so an empty history reads zeros.
double AtLeastOne(std::int64_t v) { return v == 0 ? 1.0 : static_cast<double>(v); }

// Scales by 100, rounds halves to even and scales back: 0.125 gives 12.5, then 12, then 0.12.
double RoundTo2(double v) { return static_cast<double>(core::RoundHalfEven(v * 100)) / 100; }

// Cut toward zero, as a whole number.
QString Truncated(double v) { return QString::number(static_cast<std::int64_t>(std::trunc(v))); }

// x * 3600 / seconds cut toward zero, in whole numbers so that an exact rate stays exact (41
// moves in 300 s is 492, which doubles give as 491.99..). Split so that x * 3600 cannot overflow.
QString PerHour(std::int64_t x, std::int64_t seconds) {
  // A time of 0 divides by 1, so the rate reads x * 3600.
  const std::int64_t h = seconds == 0 ? 1 : seconds;
  // x % h is below h, so its product with 3600 stays as small as h * 3600. Example: 41 moves in
  // 300 s is 0 * 3600 + 41 * 3600 / 300 = 492.
  return QString::number(x / h * 3600 + x % h * 3600 / h);
}

}  // namespace

QString RoundedText(double value, const QLocale& locale) {
  // 15 significant digits take away what binary fractions add (0.29 x 100 is 29).
  const double shown = QString::number(RoundTo2(value), 'g', 15).toDouble();
  QLocale plain = locale;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  // Always two places first; zeros and then a bare decimal point are cut: "50.00" becomes "50",
  // "12.50" becomes "12.5".
  QString text = plain.toString(shown, 'f', 2);
  const QString point = plain.decimalPoint();
  if (text.contains(point)) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(point)) text.chop(point.size());
  }
  return text;
}

QStringList GeneralLines(const TotalsRecord& t, const QLocale& locale) {
  const double p = AtLeastOne(t.Played);
  // Per-game moves and score are cut toward zero, while the time per game is rounded halves to
  // even.
  return {
      QStringLiteral("Games Played : ") + QString::number(t.Played),
      QStringLiteral("Games Won : ") + QString::number(t.Won),
      QStringLiteral("Games Lost : ") + QString::number(t.Lost),
      QStringLiteral("Total Moves : ") + QString::number(t.Moves),
      QStringLiteral("Total Score : ") + QString::number(t.Score),
      QStringLiteral("Total Time : ") + core::DurationText(t.Time),
      QStringLiteral("Moves Per Game : ") + Truncated(static_cast<double>(t.Moves) / p),
      QStringLiteral("Score Per Game : ") + Truncated(static_cast<double>(t.Score) / p),
      QStringLiteral("Time Per Game : ") +
          core::DurationText(core::RoundHalfEven(static_cast<double>(t.Time) / p)),
      QStringLiteral("Games Per Hour : ") + PerHour(t.Played, t.Time),
      QStringLiteral("Moves Per Hour : ") + PerHour(t.Moves, t.Time),
      QStringLiteral("Score Per Hour : ") + PerHour(t.Score, t.Time),
      QStringLiteral("Winning Percentage : ") + RoundedText(t.Won / p * 100, locale) +
          QStringLiteral("%"),
  };
}

QString GamePercText(const TotalsRecord& t, const QLocale& locale) {
  // Multiplies before dividing: 2 won of 3 is 66.666.., shown as "66.67%".
  return RoundedText(static_cast<double>(t.Won * 100) / AtLeastOne(t.Played), locale) +
         QStringLiteral("%");
}

QString PlayerPercText(const TotalsRecord& t, const QLocale& locale) {
  // Rounds the ratio before multiplying: 2 / 3 gives 0.67, whose product with 100 carries a binary
  // remainder that RoundedText's 15 digits remove, giving "67%".
  return RoundedText(RoundTo2(t.Won / AtLeastOne(t.Played)) * 100, locale) + QStringLiteral("%");
}

ChartData WonLostChart(const TotalsRecord& t) {
  // Lost is worked out as played minus won; t.Lost is not read.
  const int lost = t.Played - t.Won;
  return {{{double(t.Won), double(lost)}},
          {QStringLiteral("Won : ") + QString::number(t.Won),
           QStringLiteral("Lost : ") + QString::number(lost)}};
}

ChartData TotalsChart(const TotalsRecord& t) {
  // Only the chart clamps a negative score; GeneralLines shows it as it is.
  return {{{double(std::max<std::int64_t>(t.Score, 0)), double(t.Moves), double(t.Time)}},
          {QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")}};
}

ChartData ResultsChart(const std::vector<ScoreRecord>& results) {
  ChartData c{{}, {QStringLiteral("Score"), QStringLiteral("Moves"), QStringLiteral("Time")}};
  for (const ScoreRecord& r : results) {
    c.Table.push_back({double(r.Score), double(r.Moves), double(r.Time)});
    c.Rows.push_back(r.GameNo.Text());
  }
  if (c.Table.empty()) c.Table.push_back({std::nullopt, std::nullopt, std::nullopt});
  return c;
}

const std::vector<DateRange>& DateRanges() {
  // Built once, on the first call; the returned reference stays valid for the rest of the program.
  static const std::vector<DateRange> kRanges = {
      {QStringLiteral("5d"), QStringLiteral("Last 5 Days"), QStringLiteral("d")},
      {QStringLiteral("10d"), QStringLiteral("Last 10 Days"), QStringLiteral("d")},
      {QStringLiteral("30d"), QStringLiteral("Last 30 Days"), QStringLiteral("d")},
      {QStringLiteral("5m"), QStringLiteral("Last 5 Months"), QStringLiteral("m")},
      {QStringLiteral("10m"), QStringLiteral("Last 10 Months"), QStringLiteral("m")},
      {QStringLiteral("5y"), QStringLiteral("Last 5 Years"), QStringLiteral("yyyy")},
  };
  return kRanges;
}

int PeriodsBefore(const QString& key) {
  // Periods before the current one: "5d" lists 4 earlier days plus today, 5 rows.
  if (key == QLatin1String("5d") || key == QLatin1String("5m") || key == QLatin1String("5y"))
    return 4;
  if (key == QLatin1String("10d") || key == QLatin1String("10m")) return 9;
  if (key == QLatin1String("30d")) return 29;
  return 0;
}

QString PeriodHeader(const QString& key) {
  if (key == QLatin1String("5d") || key == QLatin1String("10d") || key == QLatin1String("30d"))
    return QStringLiteral("Day");
  if (key == QLatin1String("5m") || key == QLatin1String("10m")) return QStringLiteral("Month");
  if (key == QLatin1String("5y")) return QStringLiteral("Year");
  return QString();
}

// A negative k moves back; an unknown unit leaves now as it is.
QDateTime PeriodReference(const QDateTime& now, const QString& unit, int k) {
  if (unit == QLatin1String("d")) return now.addDays(k);
  if (unit == QLatin1String("m")) return now.addMonths(k);
  if (unit == QLatin1String("yyyy")) return now.addYears(k);
  return now;
}

}  // namespace records
