// The statistics windows over large histories, offscreen: opening the game statistics (load,
// fills, first paint) at 100,000 and 1,000,000 results, opening and closing it at 1,000,000
// with the memory it leaves, each view switch at 1,000,000, and the session statistics with
// 5,000 session games and one running.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

#include "bench/records/scorehistory.h"
#include "core/cdata.h"
#include "platform/clock.h"
#include "records/cscore.h"
#include "recordwindows/frmgamestat.h"
#include "recordwindows/frmsesstat.h"

namespace {

constexpr int kPlayers = 20;
constexpr int kGames = 350;
const QDateTime kEnd(QDate(2026, 12, 16), QTime(20, 0, 0));

QString GameName(int i) { return QStringLiteral("Game number %1").arg(i); }

// A history with the registered names, the clock fixed at its end; only one lives at a time.
void UseHistory(int records) {
  static std::unique_ptr<bench::ScoreHistory> history;
  static int made = 0;
  if (made == records) return;
  history.reset();
  history = std::make_unique<bench::ScoreHistory>(kPlayers, records / kPlayers, kGames, GameName,
                                                  QDateTime(kEnd.date(), kEnd.time(), Qt::UTC));
  made = records;
  if (core::oData->TotalGames() == 0) {
    std::vector<core::GameMember> members;
    for (int g = 0; g < kGames; ++g) members.push_back({GameName(g), 0});
    core::oData->SetGames(QStringLiteral("Benchmark"), members);
  }
  core::oData->SetLastGName(GameName(7));
  core::oData->SetCurPlayer(QStringLiteral("Player3"));
  platform::SetClock([] { return kEnd; });
}

// Lays out and paints whatever changed, as the first show or a switch would. The window's own
// event loop also deletes what was let go later (a redrawn chart's old items); processEvents
// alone leaves them, and every hidden leftover would be laid out again at the next switch.
void Paint(QWidget& w) {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  w.repaint();
}

void BM_OpenGameStat(benchmark::State& state) {
  UseHistory(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    recordwindows::frmGameStat form;
    form.show();
    Paint(form);
    state.PauseTiming();
    form.close();
    state.ResumeTiming();
  }
  state.counters["peak_resident_MB"] = bench::PeakResidentMB();
}
BENCHMARK(BM_OpenGameStat)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole round a player makes at a million results: open (load, fills, first paint), then
// close (the results dropped, the window gone). Both times and the resident sizes before, while
// open and after closing are counters, averaged over the iterations.
void BM_OpenCloseGameStat(benchmark::State& state) {
  UseHistory(1000000);
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  const double before = bench::ResidentMB();
  double open = 0, close = 0, whileOpen = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    auto form = std::make_unique<recordwindows::frmGameStat>();
    form->show();
    Paint(*form);
    const auto t1 = Clock::now();
    whileOpen += bench::ResidentMB();
    form->close();
    form.reset();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto t2 = Clock::now();
    open += ms(t1 - t0);
    close += ms(t2 - t1);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["open_ms"] = open / n;
  state.counters["close_ms"] = close / n;
  state.counters["resident_before_MB"] = before;
  state.counters["resident_open_MB"] = whileOpen / n;
  state.counters["resident_closed_MB"] = bench::ResidentMB();
}
BENCHMARK(BM_OpenCloseGameStat)->Unit(benchmark::kMillisecond)->Iterations(3);

// One window open over 1,000,000 results for all the switches, closed before the application.
std::unique_ptr<recordwindows::frmGameStat> switched;

recordwindows::frmGameStat& OpenAtOneMillion() {
  if (!switched) {
    UseHistory(1000000);
    switched = std::make_unique<recordwindows::frmGameStat>();
    switched->show();
    Paint(*switched);
  }
  return *switched;
}

void BM_SwitchGame(benchmark::State& state) {
  recordwindows::frmGameStat& form = OpenAtOneMillion();
  form.SSTab1()->setCurrentIndex(1);
  int i = 0;
  for (auto _ : state) {
    form.cmGames()->setCurrentIndex(i++ % form.cmGames()->count());
    Paint(form);
  }
}
BENCHMARK(BM_SwitchGame)->Unit(benchmark::kMillisecond);

void BM_SwitchDateRange(benchmark::State& state) {
  recordwindows::frmGameStat& form = OpenAtOneMillion();
  form.SSTab1()->setCurrentIndex(2);
  const int item = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Another range first, untimed, so the timed choice is a real change.
    state.PauseTiming();
    form.imcDate()->setCurrentIndex(item == 0 ? 1 : 0);
    state.ResumeTiming();
    form.imcDate()->setCurrentIndex(item);
    Paint(form);
  }
}
BENCHMARK(BM_SwitchDateRange)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_SwitchPlayer(benchmark::State& state) {
  recordwindows::frmGameStat& form = OpenAtOneMillion();
  form.SSTab1()->setCurrentIndex(3);
  int i = 0;
  for (auto _ : state) {
    form.imcPlayer()->setCurrentIndex(i++ % form.imcPlayer()->count());
    Paint(form);
  }
}
BENCHMARK(BM_SwitchPlayer)->Unit(benchmark::kMillisecond);

void BM_SwitchTab(benchmark::State& state) {
  recordwindows::frmGameStat& form = OpenAtOneMillion();
  const int tab = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    form.SSTab1()->setCurrentIndex((tab + 1) % 4);
    Paint(form);
    state.ResumeTiming();
    form.SSTab1()->setCurrentIndex(tab);
    Paint(form);
  }
}
BENCHMARK(BM_SwitchTab)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// 5,000 session games and one running.
void UseSession() {
  static bool made = false;
  if (made) return;
  made = true;
  UseHistory(100000);
  core::cData& d = *core::oData;
  d.SetSesStartTime(QStringLiteral("2026-12-16 08:00:00"));
  // One game name: each change of it is a settings write.
  d.SetCurGName(GameName(7));
  for (int i = 0; i < 5000; ++i) {
    d.SetCurGNo(core::GameNumber(std::int64_t(i) * 7919));
    // Each game's figures as the game flow leaves them: in oData and handed to the store.
    const core::GameFigures figures{i % 3600, i % 500, static_cast<std::int16_t>(i % 200 - 50)};
    d.SetCurTime(figures.Time);
    d.SetCurMoves(figures.Moves);
    d.SetCurScore(figures.Score);
    records::oScore->AddSesGame(i % 3 == 0 ? 1 : 0, figures);
  }
  d.SetGameStartTime(QStringLiteral("2026-12-16 19:50:00"));
  d.SetGameRunning(true);
}

void BM_OpenSesStat(benchmark::State& state) {
  UseSession();
  for (auto _ : state) {
    recordwindows::frmSesStat form;
    form.show();
    Paint(form);
    state.PauseTiming();
    form.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSesStat)->Unit(benchmark::kMillisecond);

void BM_SesStatTick(benchmark::State& state) {
  UseSession();
  recordwindows::frmSesStat form;
  form.show();
  Paint(form);
  form.Timer1().stop();
  int t = 0;
  for (auto _ : state) {
    core::oData->SetCurTime(++t);
    form.Timer1_Timer();
  }
}
BENCHMARK(BM_SesStatTick)->Unit(benchmark::kMicrosecond);

void BM_SesStatRefreshChart(benchmark::State& state) {
  UseSession();
  recordwindows::frmSesStat form;
  form.show();
  form.SSTab1()->setCurrentIndex(1);
  Paint(form);
  form.Timer1().stop();
  int t = 0;
  for (auto _ : state) {
    core::oData->SetCurTime(++t);
    form.cmdRefresh()->click();
    Paint(form);
  }
}
BENCHMARK(BM_SesStatRefreshChart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunRecordsBenchmarks<QApplication>(argc, argv, [] { switched.reset(); });
}
