#pragma once
// The main of a benchmark program: widgets offscreen, one Qt application of kind `App`, the
// benchmarks the command line chooses, then `cleanUp` while the application still lives.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <functional>

namespace bench {

template <typename App>
int RunBenchmarks(int argc, char** argv, const std::function<void()>& cleanUp = {}) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (cleanUp) cleanUp();
  return 0;
}

}  // namespace bench
