// The customise dialog as a player opens it (load, both trees, the previews, shown and painted
// offscreen), and one background preview per pick: a faded colour and a tile, each painted onto
// both previews. The screen's ratio is 1 unless the program is started with --ratio=2.
#include <QApplication>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <cstring>
#include <string>

#include "art/artresources.h"
#include "bench/benchmain.h"
#include "bench/privatedata.h"
#include "core/cdata.h"
#include "table/frmcustomize.h"
#include "table/picback.h"

namespace {

struct Home : bench::PrivateData {
  Home() { art::InitResources(); }
};

void Setup() { static Home home; }

void BM_OpenCustomize(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    table::frmCustomize f;
    f.Form_Load();
    f.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(f.Picture1()->BackingImage().constBits());
    f.cmdCancel_Click();
  }
}
BENCHMARK(BM_OpenCustomize)->Unit(benchmark::kMillisecond);

// One PreviewBackground of the background `ind` onto both previews, each shown once first so
// neither keeps its painting for later.
void BM_PreviewBackground(benchmark::State& state, int ind, int fade) {
  Setup();
  core::oData->SetBGIndex(static_cast<std::int16_t>(ind));
  core::oData->SetFade(static_cast<std::int16_t>(fade));
  table::frmCustomize f;
  f.Form_Load();
  f.show();
  for (int tab : {1, 2, 0}) f.SSTab1()->setCurrentIndex(tab);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    f.PreviewBackground();
    benchmark::DoNotOptimize(f.picDeckBack()->BackingImage().constBits());
  }
  state.counters["ratio"] = f.Picture1()->DevicePixelRatio();
  state.counters["pixels"] = f.Picture1()->BackingImage().width() * f.Picture1()->BackingImage().height();
  f.cmdCancel_Click();
}
BENCHMARK_CAPTURE(BM_PreviewBackground, faded_1007, 1007, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PreviewBackground, tile_21, 21, 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // --ratio=N: the screen's device pixel ratio (a HiDPI screen is 2).
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--ratio=", 8) != 0) continue;
    qputenv("QT_SCALE_FACTOR", argv[i] + 8);
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    break;
  }
  return bench::RunBenchmarks<QApplication>(argc, argv, core::ReleaseData);
}
