// The score store over a large history: 1,000,000 results of 20 players, written once, and the
// same results with the older files' dates (the general date of "en_US", and of "ar_EG" in its
// own digits) for the load.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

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

// The older files of a locale's players ("en_US1" to "en_US20"), their dates in its general
// date, written on first use.
QString OlderFiles(const QString& localeName) {
  static QStringList written;
  if (!written.contains(localeName)) {
    const QLocale locale(localeName);
    history().WriteFiles(localeName, [&locale](const QDateTime& when) {
      return core::GeneralDateText(when, locale);
    });
    written << localeName;
  }
  return localeName;
}

// Each load after the first also drops the one before, as a second opening of a window does.
// Beside the peak: the resident size before the first load and after CloseScore. `older`: the
// locale whose general date the files hold ("12/17/2021 9:45:12 PM" in "en_US",
// "١٧‏/١٢‏/٢٠٢١ ٩:٤٥:١٢ م" in "ar_EG"), read in that locale; none: the written form.
void BM_OpenAllScore(benchmark::State& state, const char* older) {
  history();
  const QString players = older ? OlderFiles(QString::fromLatin1(older)) : QStringLiteral("Player");
  history().UsePlayers(players);
  records::oScore->SetLocale(QLocale(older ? QString::fromLatin1(older) : QStringLiteral("C")));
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
BENCHMARK_CAPTURE(BM_OpenAllScore, written_form, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAllScore, older_form, "en_US")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAllScore, older_form_native_digits, "ar_EG")
    ->Unit(benchmark::kMillisecond);

// 100,000 dates of a locale's general date over ten years, read by one reader on one thread.
void BM_ReadOlderDates(benchmark::State& state, const char* name) {
  const QLocale locale(QString::fromLatin1(name));
  std::vector<QByteArray> texts;
  const QDateTime start(QDate(2021, 12, 18), QTime(0, 0, 1), Qt::UTC);
  for (int i = 0; i < 100000; ++i)
    texts.push_back(core::GeneralDateText(start.addSecs(i * 3163LL), locale).toUtf8());
  for (auto _ : state) {
    core::DateReader reader(locale);
    for (const QByteArray& t : texts) benchmark::DoNotOptimize(reader.Read(t));
  }
}
BENCHMARK_CAPTURE(BM_ReadOlderDates, en_US, "en_US")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadOlderDates, ar_EG, "ar_EG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadOlderDates, fa_IR, "fa_IR")->Unit(benchmark::kMillisecond);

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
