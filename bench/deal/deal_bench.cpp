// The deal of every game (shuffle, values and faces, the whole table) on a view that shows
// nothing, and a game start to a dealt table. The closing note names the slowest deal.
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "core/cdata.h"
#include "engine/context.h"
#include "engine/mcards.h"
#include "engine/mgen.h"

namespace {

// A data object with its settings and data folders in a private temporary folder, the
// catalogue registered, and an engine context on a view that shows nothing.
struct Table {
  QTemporaryDir dir;
  std::unique_ptr<engine::EngineContext> ctx;
  Table() {
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    core::CreateData();
    core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
    ctx = std::make_unique<engine::EngineContext>();
    ctx->Hooks.PlaySound = [](const QString&) {};
    ctx->Flow.Links.RegisterGames = catalogue::RegisterGames;
    ctx->Flow.Links.SetupLayout = catalogue::SetupLayout;
    engine::mGen::InitTable(*ctx);
  }
  ~Table() {
    ctx.reset();
    core::ReleaseData();
  }
};

Table& TheTable() {
  static Table t;
  return t;
}

void BM_Deal(benchmark::State& state, const QString& name) {
  engine::EngineContext& ctx = *TheTable().ctx;
  engine::mGen::LoadGameDefinition(ctx, name);
  const core::GameNumber number(123456789);
  for (auto _ : state) {
    ctx.oArray.Init(number);
    engine::mCards::AssignCards(ctx);
    engine::mCards::DealGame(ctx);
  }
  engine::mCards::ClearTable(ctx);
}

void BM_StartGame(benchmark::State& state, const QString& name) {
  engine::EngineContext& ctx = *TheTable().ctx;
  for (auto _ : state) {
    state.PauseTiming();
    engine::mGen::EndGame(ctx, 0);  // the same game again, with none running
    state.ResumeTiming();
    engine::mGen::StartGame(ctx, name, 77);
  }
  engine::mGen::EndGame(ctx, 0);
}

// Console output plus a closing note on the slowest deal.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string name = r.benchmark_name();
      if (name.rfind("BM_Deal/", 0) != 0 || r.iterations == 0) continue;
      const double unit = r.time_unit == benchmark::kNanosecond ? 1e-3 : 1.0;
      if (r.GetAdjustedRealTime() * unit > slowestUs) {
        slowestUs = r.GetAdjustedRealTime() * unit;
        slowest = name;
      }
      // CPU time as well: on a busy machine the wall clock also counts other programs.
      if (r.GetAdjustedCPUTime() * unit > slowestCpuUs) {
        slowestCpuUs = r.GetAdjustedCPUTime() * unit;
        slowestCpu = name;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (!slowest.empty())
      std::printf("Slowest deal: %s at %.1f us real; by CPU time %s at %.1f us (target: under 50 us each)\n",
                  slowest.c_str(), slowestUs, slowestCpu.c_str(), slowestCpuUs);
  }

 private:
  std::string slowest, slowestCpu;
  double slowestUs = 0, slowestCpuUs = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Table& t = TheTable();
  for (int sid = 1; sid <= core::oData->TotalGames(); ++sid) {
    const QString name = core::oData->GetGame(sid);
    benchmark::RegisterBenchmark(("BM_Deal/" + name.toStdString()).c_str(), BM_Deal, name)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const char* name : {"Klondike", "Baker's Dozen", "Spider"})
    benchmark::RegisterBenchmark((std::string("BM_StartGame/") + name).c_str(), BM_StartGame,
                                 QString(name))
        ->Unit(benchmark::kMicrosecond);
  (void)t;
  benchmark::Initialize(&argc, argv);
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
