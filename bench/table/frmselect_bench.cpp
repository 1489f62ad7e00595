// The choosers as a player opens them: the game chooser with its 939 tree nodes, the first
// preview from the library beside the program and its release; a preview per click; the
// number chooser with its 350 sorted names.
#include <QApplication>
#include <QTabWidget>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include "bench/benchmain.h"
#include "bench/privatedata.h"
#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "platform/picturelibrary.h"
#include "table/frmchoose.h"
#include "table/frmselect.h"

namespace {

struct Registry : bench::PrivateData {
  Registry() {
    catalogue::RegisterGames(*core::oData);
    core::oData->SetPlayer(1, "Player1", true);
  }
};

void Setup() { static Registry registry; }

table::GameStartHooks StartHooks() {
  table::GameStartHooks hooks;
  hooks.StartGame = [](const QString&, const core::GameNumber&) {};
  hooks.RandomGameNumber = [] { return core::GameNumber(1); };
  return hooks;
}

// No Statistics; the library: the one beside the program.
table::SelectHooks Hooks() { return table::SelectHooks(StartHooks(), {}); }

void BM_OpenGameChooser(benchmark::State& state) {
  Setup();
  if (!platform::PictureLibrary::Open()) {
    state.SkipWithError("no picture library beside the program");
    return;
  }
  for (auto _ : state) {
    table::frmSelect f(Hooks());
    f.Form_Load();
    benchmark::DoNotOptimize(f.imgPick());
    f.cmdCancel_Click();
  }
  state.counters["nodes"] = 939;
}
BENCHMARK(BM_OpenGameChooser)->Unit(benchmark::kMillisecond);

void BM_PreviewPerClick(benchmark::State& state) {
  Setup();
  table::frmSelect f(Hooks());
  f.Form_Load();
  f.SSTab1()->setCurrentIndex(0);
  QTreeWidgetItem* root = f.tvwAll()->topLevelItem(0);
  int i = 0;
  for (auto _ : state) {
    f.tvwAll()->setCurrentItem(root->child(i));
    i = (i + 37) % root->childCount();
  }
}
BENCHMARK(BM_PreviewPerClick)->Unit(benchmark::kMicrosecond);

void BM_OpenNumberChooser(benchmark::State& state) {
  Setup();
  const table::GameStartHooks hooks = StartHooks();
  for (auto _ : state) {
    table::frmChoose f(hooks);
    f.Form_Load();
    benchmark::DoNotOptimize(f.cmGames());
  }
}
BENCHMARK(BM_OpenNumberChooser)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks<QApplication>(argc, argv, core::ReleaseData);
}
