// The score store over a large history: 1,000,000 results of 20 players, written once, and the
// same results with the older files' dates (the general date of "en_US") for the load.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "core/cdata.h"
#include "core/datetext.h"
#include "platform/clock.h"
#include "records/cscore.h"
#include "bench/records/scorehistory.h"

namespace {

constexpr int kPlayers = 20;
constexpr int kLinesPerPlayer = 50000;

QString GameName(int i) { return QStringLiteral("Game number %1").arg(i % 350); }

// Five years of results up to the generator's fixed end, each player 50,000 of them.
bench::ScoreHistory& history() {
  static bench::ScoreHistory h(kPlayers, kLinesPerPlayer);
  return h;
}

records::cScore& Loaded() {
  history();
  if (records::oScore->ScoreTop() == 0) records::oScore->OpenAllScore();
  return *records::oScore;
}

// The older files' players, "Older1" to "Older20", written on first use.
QString OlderFiles() {
  static const bool written = [] {
    const QLocale us(QStringLiteral("en_US"));
    history().WriteFiles(QStringLiteral("Older"),
                         [&us](const QDateTime& when) { return core::GeneralDateText(when, us); });
    return true;
  }();
  (void)written;
  return QStringLiteral("Older");
}

// Each load after the first also drops the one before, as a second opening of a window does.
// Beside the peak: the resident size before the first load and after CloseScore. `older`: the
// dates in the older files' form ("12/17/2021 9:45:12 PM"), read in that locale.
void BM_OpenAllScore(benchmark::State& state, bool older) {
  history();
  const QString players = older ? OlderFiles() : QStringLiteral("Player");
  history().UsePlayers(players);
  records::oScore->SetLocale(QLocale(older ? QStringLiteral("en_US") : QStringLiteral("C")));
  records::oScore->CloseScore();
  const double before = bench::ResidentMB();
  for (auto _ : state) {
    records::oScore->OpenAllScore();
    benchmark::DoNotOptimize(records::oScore->ScoreTop());
  }
  state.counters["records"] = records::oScore->ScoreTop();
  state.counters["peak_resident_MB"] = bench::PeakResidentMB();
  records::oScore->CloseScore();
  state.counters["resident_before_MB"] = before;
  state.counters["resident_closed_MB"] = bench::ResidentMB();
  history().UsePlayers(QStringLiteral("Player"));
  records::oScore->SetLocale(QLocale());
}
BENCHMARK_CAPTURE(BM_OpenAllScore, written_form, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAllScore, older_form, true)->Unit(benchmark::kMillisecond);

void BM_TotalsAll(benchmark::State& state) {
  records::cScore& s = Loaded();
  for (auto _ : state) benchmark::DoNotOptimize(s.TotalsAll());
}
BENCHMARK(BM_TotalsAll)->Unit(benchmark::kMillisecond);

void BM_TotalsByGame(benchmark::State& state) {
  records::cScore& s = Loaded();
  const QString name = GameName(349);
  for (auto _ : state) benchmark::DoNotOptimize(s.TotalsByGame(name));
}
BENCHMARK(BM_TotalsByGame)->Unit(benchmark::kMillisecond);

void BM_TotalsByPlayer(benchmark::State& state) {
  records::cScore& s = Loaded();
  const QString name = QStringLiteral("Player20");
  for (auto _ : state) benchmark::DoNotOptimize(s.TotalsByPlayer(name));
}
BENCHMARK(BM_TotalsByPlayer)->Unit(benchmark::kMillisecond);

void BM_PeriodTotals(benchmark::State& state, const char* unit) {
  records::cScore& s = Loaded();
  const QString date = QStringLiteral("2026-06-14 12:00:00");
  const QString u = QString::fromLatin1(unit);
  for (auto _ : state) benchmark::DoNotOptimize(s.PeriodTotals(date, u));
  state.counters["played"] = s.PeriodTotals(date, u).Played;
}
BENCHMARK_CAPTURE(BM_PeriodTotals, day, "d")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeriodTotals, month, "m")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeriodTotals, year, "yyyy")->Unit(benchmark::kMillisecond);

void BM_AddScoreTo50000LineFile(benchmark::State& state) {
  history();
  core::oData->SetCurPlayer("Player1");  // 50,000 lines already
  core::oData->SetCurGName(GameName(7));
  core::oData->SetCurGNo(core::GameNumber(123456789012345));
  const core::GameFigures figures{412, 187, -26};
  for (auto _ : state) {
    if (!records::oScore->AddScore(1, figures)) state.SkipWithError("append failed");
  }
}
BENCHMARK(BM_AddScoreTo50000LineFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunRecordsBenchmarks<QCoreApplication>(argc, argv);
}
