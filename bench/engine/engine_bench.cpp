// The engine core's hot paths, on a view that shows nothing: the shuffle, one move, and undoing
// and redoing a long game.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "bench/benchmain.h"
#include "engine/context.h"

namespace {

void Layout(engine::EngineContext& ctx, int cards) {
  engine::cGames& g = ctx.oGames;
  g.Home(7, 0, 0, 0, 0, 1, 200, 2000, 1200, 250);
  g.Stock(1, 0, 200, 200, 0);
  g.Waste(1, 1500, 200, 0, 0, 0);
  g.Goal(4, 0, 13, 0, 0, 4000, 200, 1200, 0);
  g.Ext(0, 0, static_cast<std::int16_t>(cards));
  ctx.oArray.Init(core::GameNumber(1));
}

void BM_RandomInit104(benchmark::State& state) {
  engine::EngineContext ctx;
  Layout(ctx, 104);
  std::int64_t n = 1;
  for (auto _ : state) {
    ctx.oArray.RandomInit(static_cast<double>(n++));
    benchmark::DoNotOptimize(ctx.oArray.Deck().data());
  }
}
BENCHMARK(BM_RandomInit104);

// A recorded move to and fro between two tableau piles at Speed 0; a fresh log per 10,000.
void BM_MoveCardRecorded(benchmark::State& state) {
  engine::EngineContext ctx;
  Layout(ctx, 52);
  ctx.oArray.MoveCard(0, 0, 0, 0, engine::kModDeal);
  int i = 0;
  for (auto _ : state) {
    ctx.oArray.MoveCard(0, 0, (i & 1) ? 0 : 1, 0);
    if (++i == 10000) {
      state.PauseTiming();
      ctx.NewTrans();
      i = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_MoveCardRecorded);

void BM_MoveCardMode4(benchmark::State& state) {
  engine::EngineContext ctx;
  Layout(ctx, 52);
  ctx.oArray.MoveCard(0, 0, 0, 0, engine::kModDeal);
  int i = 0;
  for (auto _ : state) ctx.oArray.MoveCard(0, 0, (i++ & 1) ? 0 : 1, 0, engine::kModUndoRedo);
}
BENCHMARK(BM_MoveCardMode4);

void BM_UndoAllRedoAll10000(benchmark::State& state) {
  engine::EngineContext ctx;
  Layout(ctx, 52);
  for (int p = 0; p < 4; ++p) ctx.oArray.MoveCard(p, 0, p, 0, engine::kModDeal);
  for (int i = 0; i < 10000; ++i) {
    const int from = i % 4;
    const int to = (i + 1) % 4;
    ctx.oArray.MoveCard(ctx.oArray.GetTopPicID(0, from), 0, to, ctx.oArray.GetTop(0, to) + 1);
  }
  for (auto _ : state) {
    ctx.oTrans->UndoAll();
    ctx.oTrans->RedoAll();
  }
  state.SetLabel(std::to_string(ctx.oTrans->GetTransID()) + " records");
}
BENCHMARK(BM_UndoAllRedoAll10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Pictures in the card state want a GUI application.
  return bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
