// Start-up art loading and one background frame of the table surface.
#include <QGuiApplication>
#include <string_view>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "art/artresources.h"
#include "core/bgsurface.h"
#include "core/mgen1.h"
#include "core/pictures.h"

namespace {

// Every embedded picture read at 1x and 2x from cold, one at a time: 52 faces, 18
// place-holders, 16 backs, 33 tiles.
void BM_DecodeAllArtSerially(benchmark::State& state) {
  for (auto _ : state) {
    core::pictures::ForgetDecoded();
    for (qreal ratio : {1.0, 2.0}) {
      for (int i = 1; i <= 52; ++i) benchmark::DoNotOptimize(core::pictures::FaceImage(i, ratio));
      for (int i = 0; i <= 17; ++i) benchmark::DoNotOptimize(core::pictures::HolderImage(i, ratio));
      for (int id : core::pictures::kCardBacks) benchmark::DoNotOptimize(core::pictures::BackImage(id, ratio));
      for (int id : core::pictures::kTiles) benchmark::DoNotOptimize(core::pictures::TileImage(id, ratio));
    }
  }
}
BENCHMARK(BM_DecodeAllArtSerially)->Unit(benchmark::kMillisecond);

void BM_TiledFrame(benchmark::State& state) {
  core::ImageSurface s(QSize(15480, 11205), static_cast<qreal>(state.range(0)));
  for (auto _ : state) core::mGen1::TileResPicture(s, 1);
}
BENCHMARK(BM_TiledFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_FadedGradientFrame(benchmark::State& state) {
  core::ImageSurface s(QSize(15480, 11205), static_cast<qreal>(state.range(0)));
  for (auto _ : state) core::mGen1::GradientFill(s, 100 * 256, 1);
}
BENCHMARK(BM_FadedGradientFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Keep freed memory in the process between iterations: otherwise each iteration measures the
  // kernel handing the same pages back (very slow in virtual machines), not the decoding.
  // Run with --no-warm-heap to see the cold figure.
  bool warm = true;
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--no-warm-heap") warm = false;
  if (warm) {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  art::InitResources();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
