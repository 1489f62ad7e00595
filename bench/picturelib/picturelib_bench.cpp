// The picture library as the game chooser uses it: opened beside the program when the chooser
// opens, one preview per selection, released when it closes.
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "bench/benchmain.h"
#include "platform/picturelibrary.h"

namespace {

void BM_OpenAndRelease(benchmark::State& state) {
  for (auto _ : state) {
    auto lib = platform::PictureLibrary::Open();
    if (!lib) {
      state.SkipWithError("no picture library beside the program");
      break;
    }
    benchmark::DoNotOptimize(lib.get());
  }
}
BENCHMARK(BM_OpenAndRelease)->Unit(benchmark::kMillisecond);

void BM_GetPic(benchmark::State& state) {
  auto lib = platform::PictureLibrary::Open();
  if (!lib) {
    state.SkipWithError("no picture library beside the program");
    return;
  }
  static constexpr std::int16_t kIds[] = {101, 225, 320, 415, 545, 610, 765, 860, 910, 1060, 1120};
  std::size_t i = 0;
  for (auto _ : state) {
    std::int16_t id = kIds[i++ % std::size(kIds)];
    QImage picture;
    if (lib->GetPic(id, picture) != platform::PictureOutcome::Picture) {
      state.SkipWithError("no picture");
      break;
    }
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_GetPic)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
