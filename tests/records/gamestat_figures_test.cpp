// The game statistics' figures: summary lines, percentages, chart tables and date ranges.
#include "records/gamestat_figures.h"

#include <gtest/gtest.h>

#include "tests/support/qtprint.h"

namespace {

using records::TotalsRecord;

// Fills lost as played minus won, in the record's field order played, won, lost, score, moves,
// time, so Totals(5, 2, ...) charts "Lost : 3".
TotalsRecord Totals(int played, int won, std::int64_t score, std::int64_t moves, std::int64_t time) {
  return {played, won, played - won, score, moves, time};
}

// One expected summary line, where line is a 1-based index into the thirteen lines GeneralLines
// returns.
struct SummaryCase {
  const char* name;
  TotalsRecord totals;
  int line;  // 1 to 13
  const char* text;
};

// Per-game averages cut toward zero (-7/2 gives -3, 11/3 gives 3), while time per game rounds half
// to even (7/2 = 3.5 s gives 4, 5/2 = 2.5 s gives 2). With no time played, the hourly rates act as
// if the time were one second, so 3 games give 3 x 3600 = 10800.
TEST(GameStatFigures, SummaryLines) {
  // The hourly rates are count x 3600 / seconds, cut toward zero: 41 x 3600 / 300 = 492, and 7 x
  // 3600 / 7200 = 3.5 gives 3. One million games with no time reach 3600000000, beyond 32 bits.
  const SummaryCase cases[] = {
      {"negative score", Totals(2, 0, -7, 10, 20), 5, "Total Score : -7"},
      {"negative score per game cut toward zero", Totals(2, 0, -7, 10, 20), 8, "Score Per Game : -3"},
      {"moves per game cut", Totals(3, 0, 0, 11, 20), 7, "Moves Per Game : 3"},
      {"3.5 s to the even 4", Totals(2, 0, 0, 0, 7), 9, "Time Per Game : 0:00:04"},
      {"2.5 s to the even 2", Totals(2, 0, 0, 0, 5), 9, "Time Per Game : 0:00:02"},
      {"no time: games x 3600", Totals(3, 1, 20, 10, 0), 10, "Games Per Hour : 10800"},
      {"no time: moves x 3600", Totals(3, 1, 20, 10, 0), 11, "Moves Per Hour : 36000"},
      {"no time: score x 3600", Totals(3, 1, -20, 10, 0), 12, "Score Per Hour : -72000"},
      {"rates past 32 bits", Totals(1000000, 0, 0, 0, 0), 10, "Games Per Hour : 3600000000"},
      {"per hour cut", Totals(7, 0, 0, 0, 7200), 10, "Games Per Hour : 3"},
      {"exact moves rate", Totals(1, 0, 0, 41, 300), 11, "Moves Per Hour : 492"},
      {"exact games rate", Totals(115, 0, 0, 0, 3600), 10, "Games Per Hour : 115"},
      {"negative score rate cut toward zero", Totals(1, 0, -7, 0, 7200), 12, "Score Per Hour : -3"},
      {"whole hours", Totals(1, 0, 0, 0, 61 * 3600), 6, "Total Time : 61:00:00"},
      {"1 win in 8", Totals(8, 1, 0, 0, 1), 13, "Winning Percentage : 12.5%"},
      {"2 wins in 3", Totals(3, 2, 0, 0, 1), 13, "Winning Percentage : 66.67%"},
      {"no result: played", Totals(0, 0, 0, 0, 0), 1, "Games Played : 0"},
      {"no result: lost", Totals(0, 0, 0, 0, 0), 3, "Games Lost : 0"},
      {"no result: time", Totals(0, 0, 0, 0, 0), 9, "Time Per Game : 0:00:00"},
      {"no result: percentage", Totals(0, 0, 0, 0, 0), 13, "Winning Percentage : 0%"},
      {"sums past 32 bits", Totals(1, 0, 0, 5000000000LL, 0), 4, "Total Moves : 5000000000"},
  };
  // ASSERT rather than EXPECT, so a wrong line count ends the test before lines[c.line - 1] can
  // read past the list.
  for (const SummaryCase& c : cases) {
    const QStringList lines = records::GeneralLines(c.totals, QLocale::c());
    ASSERT_EQ(lines.size(), 13) << c.name;
    EXPECT_EQ(lines[c.line - 1], c.text) << c.name;
  }
  const QStringList lines = records::GeneralLines(Totals(0, 0, 0, 0, 0), QLocale::c());
  EXPECT_EQ(lines.front(), "Games Played : 0");
  EXPECT_EQ(lines.back(), "Winning Percentage : 0%");
}

// The game list keeps up to two decimals and the player list whole percents, both half to even: 1
// in 8 is 12.5% and 12%, and 2 in 3 is 66.67% and 67%.
TEST(GameStatFigures, PercentagesOfTheGameAndPlayerLists) {
  struct Case {
    int played, won;
    const char* game;
    const char* player;
  } cases[] = {{8, 1, "12.5%", "12%"}, {3, 2, "66.67%", "67%"}, {0, 0, "0%", "0%"},
               {2, 1, "50%", "50%"},   {100, 29, "29%", "29%"}, {3, 3, "100%", "100%"}};
  for (const Case& c : cases) {
    const TotalsRecord t = Totals(c.played, c.won, 0, 0, 0);
    EXPECT_EQ(records::GamePercText(t, QLocale::c()), c.game) << c.won << " in " << c.played;
    EXPECT_EQ(records::PlayerPercText(t, QLocale::c()), c.player) << c.won << " in " << c.played;
  }
  // The decimal separator follows the locale, also inside the summary line.
  const QLocale german(QLocale::German, QLocale::Germany);
  EXPECT_EQ(records::GamePercText(Totals(3, 2, 0, 0, 0), german), "66,67%");
  EXPECT_EQ(records::GeneralLines(Totals(3, 2, 0, 0, 0), german).back(), "Winning Percentage : 66,67%");
}

// 0.125 and 3.125 are exact in binary, so they show a true tie going to the even 0.12 and 3.12.
// 0.29 * 100 is not exactly 29 as a double, yet it must print 29. 1234567.5 shows no group
// separator in either locale.
TEST(GameStatFigures, RoundedTextHalvesToEvenWithoutTrailingZerosOrGroups) {
  const QLocale german(QLocale::German, QLocale::Germany);
  struct Case {
    double value;
    const char* c;
    const char* de;
  } cases[] = {{0.125, "0.12", "0,12"},       {3.125, "3.12", "3,12"}, {12.5, "12.5", "12,5"},
               {50, "50", "50"},              {0.29 * 100, "29", "29"}, {-0.125, "-0.12", "-0,12"},
               {1234567.5, "1234567.5", "1234567,5"}};
  for (const Case& c : cases) {
    EXPECT_EQ(records::RoundedText(c.value, QLocale::c()), c.c) << c.value;
    EXPECT_EQ(records::RoundedText(c.value, german), c.de) << c.value;
  }
}

// Both charts are one row. The totals row is score, moves and time.
TEST(GameStatFigures, ChartTables) {
  const records::ChartData wonLost = records::WonLostChart(Totals(5, 2, -7, 30, 40));
  EXPECT_EQ(wonLost.Table, (platform::ChartTable{{2.0, 3.0}}));
  EXPECT_EQ(wonLost.Labels, (QStringList{"Won : 2", "Lost : 3"}));
  const records::ChartData totals = records::TotalsChart(Totals(5, 2, -7, 30, 40));
  EXPECT_EQ(totals.Table, (platform::ChartTable{{0.0, 30.0, 40.0}}));  // a negative score total charts 0
  EXPECT_EQ(totals.Labels, (QStringList{"Score", "Moves", "Time"}));

  // A results chart keeps a negative score as it is, unlike the totals chart.
  records::ScoreRecord r;
  r.Score = -12;
  r.Moves = 80;
  r.Time = 300;
  EXPECT_EQ(records::ResultsChart({r}).Table, (platform::ChartTable{{-12.0, 80.0, 300.0}}));
  // An empty list still gives one row, with three empty cells rather than zeros.
  EXPECT_EQ(records::ResultsChart({}).Table,
            (platform::ChartTable{{std::nullopt, std::nullopt, std::nullopt}}));
}

TEST(GameStatFigures, DateRangesAndTheirPeriods) {
  const auto& ranges = records::DateRanges();
  ASSERT_EQ(ranges.size(), 6u);
  const char* keys[] = {"5d", "10d", "30d", "5m", "10m", "5y"};
  const char* units[] = {"d", "d", "d", "m", "m", "yyyy"};
  // One fewer than the range's size: "5d" spans the current day plus 4 before it.
  const int before[] = {4, 9, 29, 4, 9, 4};
  const char* headers[] = {"Day", "Day", "Day", "Month", "Month", "Year"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ranges[i].Key, keys[i]);
    EXPECT_EQ(ranges[i].Unit, units[i]);
    EXPECT_EQ(records::PeriodsBefore(keys[i]), before[i]);
    EXPECT_EQ(records::PeriodHeader(keys[i]), headers[i]);
  }
  EXPECT_EQ(ranges.front().Text, "Last 5 Days");
  EXPECT_EQ(ranges.back().Text, "Last 5 Years");
  // A key outside the six gives no periods and an empty header.
  EXPECT_EQ(records::PeriodsBefore("7d"), 0);
  EXPECT_EQ(records::PeriodHeader("7d"), "");

  // Calendar steps, not 86,400 seconds: the last of March a month back is the last of February,
  // and a day back across a clock change keeps the time of day.
  const QDateTime march31(QDate(2026, 3, 31), QTime(23, 30));
  // 2026 is not a leap year, so February ends on the 28th. Thirty days back from 31 March lands on
  // 1 March.
  EXPECT_EQ(records::PeriodReference(march31, "m", -1).date(), QDate(2026, 2, 28));
  EXPECT_EQ(records::PeriodReference(march31, "d", -30).date(), QDate(2026, 3, 1));
  EXPECT_EQ(records::PeriodReference(march31, "yyyy", -4).date(), QDate(2022, 3, 31));
  EXPECT_EQ(records::PeriodReference(march31, "d", -1).time(), QTime(23, 30));
}

}  // namespace
