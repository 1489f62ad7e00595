// The play rules' speed: one rule test on a pair of cards, and whole random playouts from a
// dealt table to their end (a win, no possible move, or 500 actions), without the checks.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>

#include "bench/benchmain.h"
#include "bench/play/playtable.h"
#include "engine/mfunc_rules.h"

namespace {

// One table is shared by all the benchmarks and built on first use.
playbench::PlayTable& Table() {
  static playbench::PlayTable t;
  return t;
}

void BM_CardsFollow(benchmark::State& state) {
  auto& t = Table();
  engine::mGen::StartGame(*t.ctx, "Klondike", core::GameNumber(1));
  int code = 0;
  for (auto _ : state) {
    // The same two cards are tested under codes 0 to 19 in turn.
    benchmark::DoNotOptimize(engine::mFunc::CardsFollow(*t.ctx, 3, 17, code, -1));
    code = (code + 1) % 20;
  }
}
BENCHMARK(BM_CardsFollow);

// One playout per iteration, each of a new deal; the deal itself is not timed.
void Playouts(benchmark::State& state, const std::vector<QString>& names) {
  auto& t = Table();
  std::vector<double> ms;
  // The seed picks the game (seed mod the number of names), the game number and the player.
  // Autoplay is off for every third seed.
  std::uint64_t seed = 1;
  std::int64_t actions = 0;
  for (auto _ : state) {
    const QString& name = names[seed % names.size()];
    core::oData->SetAutoplay(seed % 3 == 0 ? 0 : 1);
    engine::mGen::StartGame(*t.ctx, name, core::GameNumber(static_cast<std::int64_t>(seed)));
    playtest::RandomPlayer player(*t.ctx, seed, false);
    // The clock starts after StartGame, so the deal is left out. UseManualTime makes
    // SetIterationTime the figure reported.
    const auto start = std::chrono::steady_clock::now();
    for (int step = 0; step < 500; ++step) {
      const auto o = player.Step();
      // Nothing ends the playout without counting an action, while GameOver counts its final
      // action.
      if (o == playtest::RandomPlayer::Outcome::Nothing) break;
      ++actions;
      if (o == playtest::RandomPlayer::Outcome::GameOver) break;
    }
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(s);
    ms.push_back(s * 1000);
    ++seed;
  }
  // The middle entry of the sorted times: ms[100] for 200 playouts.
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  // kAvgIterations turns the total into actions per playout.
  state.counters["actions"] =
      benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
}

void BM_Playout_Klondike(benchmark::State& s) { Playouts(s, {"Klondike"}); }
void BM_Playout_Freecell(benchmark::State& s) { Playouts(s, {"Freecell"}); }
void BM_Playout_Spider(benchmark::State& s) { Playouts(s, {"Spider"}); }
void BM_Playout_All350(benchmark::State& s) { Playouts(s, Table().Names()); }
BENCHMARK(BM_Playout_Klondike)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Playout_Freecell)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Playout_Spider)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
// When Names() holds 350 games, seeds 1 to 700 play each game twice.
BENCHMARK(BM_Playout_All350)->UseManualTime()->Iterations(700)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
