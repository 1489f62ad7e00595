// The table window's painting: a full repaint of the surface with Spider's 104 cards dealt, and
// one mouse move dragging a 13-card run with its repaint. The program's own start-up builds the
// window (offscreen), so what is measured is what a player's machine paints.
#include <QApplication>
#include <QDir>
#include <cstdio>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/benchmain.h"
#include "app/programhost.h"
#include "art/artresources.h"
#include "core/cdata.h"
#include "platform/messagebox.h"
#include "engine/context.h"
#include "startup/frmsplash.h"
#include "startup/mload.h"
#include "table/frmmain.h"
#include "engine/mgen.h"
#include "engine/mplay.h"
#include "table/picback.h"

namespace {

// The program's wiring without the chooser after the splash, which would wait for a person.
class BenchHost : public app::ProgramHost {
 public:
  void ShowChooser() override {}
};

struct Program {
  QTemporaryDir dir;
  BenchHost host;
  table::frmMain* main = nullptr;

  Program() {
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    QDir().mkpath(dir.path() + "/data");
    QDir().mkpath(dir.path() + "/config");
    // Nothing may wait for a click: a message would only be printed.
    platform::SetMessageHandler([](const platform::MessageRequest& r) {
      std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
      return platform::MessageResult::Ok;
    });
    QApplication::setQuitOnLastWindowClosed(false);
    art::InitResources();
    startup::mLoad::SetHost(&host);
    startup::mLoad::Main();
    core::oData->SetCardSpeed(0);
    core::oData->SetAutoplay(0);
    startup::Splash()->Timer1_Timer();
    main = host.Main();
    main->resize(1200, 860);
    QCoreApplication::processEvents();
  }
  engine::EngineContext& ctx() { return main->Context(); }
};

Program& Prog() {
  static Program p;
  return p;
}

void Repaint(benchmark::State& state, qreal ratio) {
  Program& p = Prog();
  engine::mGen::StartGame(p.ctx(), "Spider", core::GameNumber(1));
  table::PicBack* back = p.main->PicBack();
  QImage target(back->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  target.setDevicePixelRatio(ratio);
  int shown = 0;
  for (int id = 0; id < 104; ++id) shown += p.ctx().Cards[id].Visible ? 1 : 0;
  for (auto _ : state) {
    QPainter painter(&target);
    back->render(&painter);
    painter.end();
    benchmark::ClobberMemory();
  }
  state.counters["cards"] = shown;
}

void BM_FullRepaintSpider(benchmark::State& state) { Repaint(state, 1); }
BENCHMARK(BM_FullRepaintSpider)->Unit(benchmark::kMillisecond);

void BM_FullRepaintSpiderRatio2(benchmark::State& state) { Repaint(state, 2); }
BENCHMARK(BM_FullRepaintSpiderRatio2)->Unit(benchmark::kMillisecond);

// The surface as the screen shows it: the window's own repaint of PicBack.
void BM_WidgetRepaintSpider(benchmark::State& state) {
  Program& p = Prog();
  engine::mGen::StartGame(p.ctx(), "Spider", core::GameNumber(1));
  for (auto _ : state) p.main->PicBack()->repaint();
}
BENCHMARK(BM_WidgetRepaintSpider)->Unit(benchmark::kMillisecond);

void BM_DragThirteenCardRun(benchmark::State& state) {
  Program& p = Prog();
  engine::EngineContext& ctx = p.ctx();
  engine::mGen::StartGame(p.ctx(), "Spider", core::GameNumber(1));
  // A run of Spades from King to Ace laid on tableau pile 0 by deal moves (nothing recorded).
  std::vector<int> run;
  for (int i = 0; i < 13; ++i) {
    const int id = ctx.oArray.GetTopPicID(1, 0);  // stock cards, taken from the top
    ctx.Cards.SetValue(id, 1, std::int16_t(12 - i), 1);
    ctx.oArray.MoveCard(id, 0, 0, ctx.oArray.GetTop(0, 0) + 1, engine::kModDeal, 0, 0, 0);
    ctx.Cards.SetFaceMode(id, 0);
    run.push_back(id);
  }
  QCoreApplication::processEvents();
  const int king = run[0];
  engine::mPlay::CardMouseDown(p.ctx(), king, 500, 300);
  if (!ctx.Drag.Dragging || ctx.Drag.DragCount != 12) {
    state.SkipWithError("the run was not picked up");
    return;
  }
  double x = 500;
  double step = 75;
  for (auto _ : state) {
    x += step;
    if (x > 3000 || x < 0) step = -step;
    engine::mPlay::CardMouseMove(p.ctx(), king, x, 300);
  }
  engine::mPlay::CardMouseUp(p.ctx(), king);
  state.counters["carried"] = 13;
}
BENCHMARK(BM_DragThirteenCardRun)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks<QApplication>(argc, argv);
}
