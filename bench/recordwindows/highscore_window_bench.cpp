// Opening the high-score window offscreen over 100,000 results of 20 players and 350
// registered games: from the open call (load, rank, fill) to the first painted frame.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include "bench/records/scorehistory.h"
#include "records/cscore.h"
#include "recordwindows/frmhighscore.h"

namespace {

// The 350 game names are both written into the history and registered, so the window finds every
// game the results name.
constexpr int kGames = 350;

QString GameName(int i) { return QStringLiteral("Game number %1").arg(i); }

// Records whether a paint event has reached the object it watches, so the benchmark can wait for
// the first painted frame.
class PaintSeen : public QObject {
 public:
  bool seen = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) seen = true;
    // Returning false lets the paint go through to the viewport.
    return false;
  }
};

void BM_OpenHighScoreWindow(benchmark::State& state) {
  // 20 players of 5,000 results each, 100,000 in all, written once for the whole process.
  static bench::ScoreHistory history(20, 5000, kGames, GameName);
  std::vector<core::GameMember> members;
  for (int g = 0; g < kGames; ++g) members.push_back({GameName(g), 0});
  // Registering only into an empty registry keeps repeated runs from adding the games again.
  if (core::oData->TotalGames() == 0) core::oData->SetGames(QStringLiteral("Bench"), members);
  core::oData->SetCurGName(GameName(349));
  core::oData->SetCurPlayer(QStringLiteral("Player20"));
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    recordwindows::frmHighScore window;
    PaintSeen paint;
    // The filter goes on before Load and show so the first paint cannot be missed.
    window.lvTop()->viewport()->installEventFilter(&paint);
    window.Load();
    window.show();
    while (!paint.seen) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The time runs from construction to the first paint; the close and the window's destruction
    // fall outside it.
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    state.counters["rows"] = window.lvTop()->topLevelItemCount();
    window.close();
  }
  state.counters["records_loaded_at_open"] = 100000;
}
// UseManualTime makes the reported time the value set by SetIterationTime in each iteration.
BENCHMARK(BM_OpenHighScoreWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunRecordsBenchmarks<QApplication>(argc, argv);
}
