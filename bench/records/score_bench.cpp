// The score store over a large history: 1,000,000 results of 20 players, written once.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "core/cdata.h"
#include "platform/clock.h"
#include "records/cscore.h"

namespace {

constexpr int kPlayers = 20;
constexpr int kLinesPerPlayer = 50000;

// Peak resident memory of the process so far, in MB.
double PeakResidentMB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}

QString GameName(int i) { return QStringLiteral("Game number %1").arg(i % 350); }

struct History {
  QTemporaryDir dir;
  History() {
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    QDir().mkpath(dir.path() + "/data");
    core::CreateData();
    core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
    core::oData->CreateDataFolders();
    for (int p = 1; p <= kPlayers; ++p) core::oData->SetPlayer(p, QStringLiteral("Player%1").arg(p));
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0, 0), Qt::UTC);  // no zone look-ups while writing
    for (int p = 1; p <= kPlayers; ++p) {
      QByteArray bytes;
      bytes.reserve(kLinesPerPlayer * 64);
      for (int i = 0; i < kLinesPerPlayer; ++i) {
        const int n = p * kLinesPerPlayer + i;
        const QDateTime when = start.addSecs(static_cast<qint64>(i) * 1800);
        bytes += '"' + when.toString("yyyy-MM-dd HH:mm:ss").toLatin1() + "\",\"" +
                 GameName(n).toLatin1() + "\",";
        bytes += n % 10 == 0 ? '"' + QByteArray::number(n) + '"' : QByteArray::number(n * 7919LL);
        bytes += ',' + QByteArray::number(n % 3600) + ',' + QByteArray::number(n % 500) + ',' +
                 QByteArray::number(n % 200 - 50) + ',' + QByteArray::number(n % 3 == 0 ? 1 : 0) +
                 "\r\n";
      }
      QFile f(core::oData->AppDir() + QStringLiteral("Player%1.sre").arg(p));
      if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(f.fileName()));
    }
    records::CreateScore();
  }
};

History& history() {
  static History h;
  return h;
}

records::cScore& Loaded() {
  history();
  if (records::oScore->ScoreTop() == 0) records::oScore->OpenAllScore();
  return *records::oScore;
}

void BM_OpenAllScore(benchmark::State& state) {
  history();
  for (auto _ : state) {
    records::oScore->OpenAllScore();
    benchmark::DoNotOptimize(records::oScore->ScoreTop());
  }
  state.counters["records"] = records::oScore->ScoreTop();
  state.counters["peak_resident_MB"] = PeakResidentMB();
}
BENCHMARK(BM_OpenAllScore)->Unit(benchmark::kMillisecond);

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
  const QString date = QStringLiteral("2024-06-14 12:00:00");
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
  core::oData->SetCurTime(412);
  core::oData->SetCurMoves(187);
  core::oData->SetCurScore(-26);
  for (auto _ : state) {
    if (!records::oScore->AddScore(1)) state.SkipWithError("append failed");
  }
}
BENCHMARK(BM_AddScoreTo50000LineFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  records::ReleaseScore();
  core::ReleaseData();
  return 0;
}
