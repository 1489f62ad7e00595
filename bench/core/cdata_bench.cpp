/*
 * Times the data object's option read, option write and lookup by game name on one shared
 * instance. Data() builds that instance once, with 11 groups of 32 games, after BenchHome has
 * pointed the settings and data folders at a temporary folder. The lookup benchmark asks for the
 * name at the last index.
 */
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/benchmain.h"
#include "core/cdata.h"

namespace {

// Points the settings and data folders at a private temporary folder for the run.
struct BenchHome {
  QTemporaryDir dir;
  BenchHome() {
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
  }
};

core::cData& Data() {
  // home is constructed before data, so the environment is set before InitCD runs.
  static BenchHome home;
  static core::cData data = [] {
    core::cData d;
    d.InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
    for (int g = 1; g <= 11; ++g) {
      std::vector<core::GameMember> members;
      for (int m = 1; m <= 32; ++m) members.push_back({QString("Game %1-%2").arg(g).arg(m), m % 2});
      d.SetGames(QString("Group %1").arg(g), members);
    }
    return d;
  }();
  return data;
}

void BM_ReadOption(benchmark::State& state) {
  core::cData& d = Data();
  d.SetCardSpeed(7);
  for (auto _ : state) benchmark::DoNotOptimize(d.CardSpeed());
}
BENCHMARK(BM_ReadOption);

void BM_WriteOptionWithSync(benchmark::State& state) {
  core::cData& d = Data();
  std::int16_t v = 0;
  // Consecutive values always differ, cycling through 0 to 49.
  for (auto _ : state) d.SetCardSpeed(static_cast<std::int16_t>(++v % 50));
}
BENCHMARK(BM_WriteOptionWithSync)->Unit(benchmark::kMicrosecond);

void BM_GetGameIDOfLastGame(benchmark::State& state) {
  core::cData& d = Data();
  const QString last = d.GetGame(d.TotalGames());
  // The name is read once, outside the timing, so only the lookup is measured.
  for (auto _ : state) benchmark::DoNotOptimize(d.GetGameID(last));
}
BENCHMARK(BM_GetGameIDOfLastGame);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks<QCoreApplication>(argc, argv);
}
