// The top-20 lists over a large history: 1,000,000 results of 20 players over 350 games, a
// third of them won, written once. One iteration ranks every list the high-score window can
// show and reads each back slot by slot.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "bench/records/scorehistory.h"
#include "records/cscore.h"

namespace {

constexpr int kPlayers = 20;
constexpr int kLinesPerPlayer = 50000;
constexpr int kGames = 350;

records::cScore& Loaded() {
  static bench::ScoreHistory history(kPlayers, kLinesPerPlayer, kGames);
  if (records::oScore->ScoreTop() == 0) records::oScore->OpenAllScore();
  return *records::oScore;
}

std::int64_t ReadBack(const records::cScore& s) {
  std::int64_t sum = 0;
  for (int slot = 1; slot <= records::cScore::kTopSlots; ++slot) sum += s.TopSlot(slot).Score;
  return sum;
}

// "Top Score", "Game-wise" for each game, "Player-wise" for each player, the three
// "Finished Games" rankings.
void BM_EveryHighScoreList(benchmark::State& state) {
  records::cScore& s = Loaded();
  QStringList games, players;
  for (int g = 0; g < kGames; ++g) games << QStringLiteral("Game number %1").arg(g);
  for (int p = 1; p <= kPlayers; ++p) players << QStringLiteral("Player%1").arg(p);
  int filled = 0;
  for (auto _ : state) {
    filled = 0;
    s.Sort();
    benchmark::DoNotOptimize(ReadBack(s));
    for (const QString& game : games) {
      s.Sort(game);
      filled += s.TopFilled();
      benchmark::DoNotOptimize(ReadBack(s));
    }
    for (const QString& player : players) {
      s.Sort(QString(), player);
      filled += s.TopFilled();
      benchmark::DoNotOptimize(ReadBack(s));
    }
    s.Sort(QString(), QString(), 1);
    benchmark::DoNotOptimize(ReadBack(s));
    s.FinSort(false, true);
    benchmark::DoNotOptimize(ReadBack(s));
    s.FinSort(true, false);
    benchmark::DoNotOptimize(ReadBack(s));
  }
  state.counters["records"] = s.ScoreTop();
  state.counters["slots_filled"] = filled;
}
BENCHMARK(BM_EveryHighScoreList)->Unit(benchmark::kMillisecond);

void BM_TopScores(benchmark::State& state) {
  records::cScore& s = Loaded();
  for (auto _ : state) {
    s.Sort();
    benchmark::DoNotOptimize(ReadBack(s));
  }
}
BENCHMARK(BM_TopScores)->Unit(benchmark::kMillisecond);

void BM_FinishedByTime(benchmark::State& state) {
  records::cScore& s = Loaded();
  for (auto _ : state) {
    s.FinSort(true, false);
    benchmark::DoNotOptimize(ReadBack(s));
  }
}
BENCHMARK(BM_FinishedByTime)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunRecordsBenchmarks<QCoreApplication>(argc, argv);
}
