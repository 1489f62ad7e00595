#include <benchmark/benchmark.h>

#include <vector>

#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "engine/cgames.h"

namespace {

std::vector<QString> AllNames() {
  core::cData data;
  catalogue::RegisterGames(data);
  std::vector<QString> names;
  for (int sid = 1; sid <= data.TotalGames(); ++sid) names.push_back(data.GetGame(sid));
  return names;
}

// The eleven registrations into a fresh registry, as at start-up.
void BM_RegisterAllFamilies(benchmark::State& state) {
  for (auto _ : state) {
    core::cData data;
    catalogue::RegisterGames(data);
    benchmark::DoNotOptimize(data.TotalGames());
  }
}
BENCHMARK(BM_RegisterAllFamilies);

// The reset and the set-up by name for each of the 350 games.
void BM_SetUpAll350(benchmark::State& state) {
  const std::vector<QString> names = AllNames();
  engine::cGames games;
  for (auto _ : state)
    for (const QString& name : names) {
      games.NewGameStart();
      benchmark::DoNotOptimize(catalogue::SetupLayout(name, games));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_SetUpAll350);

// The name asked last: the final row of the family offered last.
void BM_SetUpLastOffered(benchmark::State& state) {
  const QString name = "Viper";
  engine::cGames games;
  for (auto _ : state) {
    games.NewGameStart();
    benchmark::DoNotOptimize(catalogue::SetupLayout(name, games));
  }
}
BENCHMARK(BM_SetUpLastOffered);

void BM_SetUpUnknownName(benchmark::State& state) {
  const QString name = "Freecell ";
  engine::cGames games;
  for (auto _ : state) benchmark::DoNotOptimize(catalogue::SetupLayout(name, games));
}
BENCHMARK(BM_SetUpUnknownName);

class StubCounts : public engine::FaceDownCounts {
 public:
  int ClosedCards(int pile) const override { return pile % 4; }
};

// One slot to twips (X and Y) in a tableau with face-down cards.
void BM_GetCordPair(benchmark::State& state) {
  engine::cGames games;
  games.NewGameStart();
  catalogue::SetupLayout("Klondike", games);
  const StubCounts counts;
  games.SetFaceDownCounts(&counts);
  int pile = 0, pos = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(games.GetCordX(0, pile, pos));
    benchmark::DoNotOptimize(games.GetCordY(0, pile, pos));
    pile = (pile + 1) % 7;
    pos = (pos + 3) % 19;
  }
}
BENCHMARK(BM_GetCordPair);

}  // namespace

BENCHMARK_MAIN();
