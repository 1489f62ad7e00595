// The log statistics window and the statistics report over 1,000,000 results of 20 players in
// 350 games, written once, untimed: opening the window, refilling it under three choices, and
// writing the report.
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/records/scorehistory.h"
#include "core/listedplayers.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "recordwindows/frmlogstat.h"
#include "records/logmodel.h"
#include "records/statisticsreport.h"

namespace {

constexpr int kPlayers = 20;
constexpr int kLinesPerPlayer = 50000;
constexpr int kGames = 350;
const QDateTime kEnd(QDate(2026, 12, 16), QTime(20, 0, 0), Qt::UTC);

QString GameName(int i) { return QStringLiteral("Game number %1").arg(i); }

bench::ScoreHistory& history() {
  static bench::ScoreHistory* h = [] {
    auto* made = new bench::ScoreHistory(kPlayers, kLinesPerPlayer, kGames, GameName, kEnd);
    // The registry names the same games, in families of 35.
    for (int g = 0; g < kGames / 35; ++g) {
      std::vector<core::GameMember> members;
      for (int m = 0; m < 35; ++m) members.push_back({GameName(g * 35 + m), 0});
      core::oData->SetGames(QStringLiteral("Family %1").arg(g + 1), members);
    }
    core::oData->SetCurPlayer(QStringLiteral("Player1"));
    platform::SetClock([] { return kEnd.toLocalTime(); });
    platform::SetMessageHandler([](const platform::MessageRequest&) { return platform::MessageResult::Ok; });
    return made;
  }();
  return *h;
}

double HeapMB() { return double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024 * 1024); }

void Paint(recordwindows::frmLogStat& w) { w.lvLog()->viewport()->repaint(); }

void BM_OpenLogStat(benchmark::State& state) {
  history();
  for (auto _ : state) {
    recordwindows::frmLogStat w;
    w.Form_Load();
    w.show();
    Paint(w);
    benchmark::DoNotOptimize(w.Model().rowCount());
    state.PauseTiming();
    w.close();
    state.ResumeTiming();
  }
  state.counters["peak_resident_MB"] = bench::PeakResidentMB();
}
BENCHMARK(BM_OpenLogStat)->Unit(benchmark::kMillisecond)->Iterations(3);

// Player index 0 is every player, game index 0 every game, date index 6 every date.
void BM_FillLog(benchmark::State& state, int player, int game, int date) {
  history();
  // What the listed rows hold: the heap with the window open, listing every result and
  // painted, less the heap with the same results loaded and no window.
  records::oScore->OpenAllScore();
  const double loaded = HeapMB();
  auto w = std::make_unique<recordwindows::frmLogStat>();
  w->Form_Load();
  w->show();
  Paint(*w);
  state.counters["listed_MB"] = HeapMB() - loaded;
  w->imcPlayer()->setCurrentIndex(player);
  w->cmGames()->setCurrentIndex(game);
  w->imcDate()->setCurrentIndex(date);
  for (auto _ : state) {
    w->FillLog();
    Paint(*w);
    benchmark::DoNotOptimize(w->Model().rowCount());
  }
  state.counters["rows"] = w->Model().rowCount();
  w->close();
}
BENCHMARK_CAPTURE(BM_FillLog, show_all, 0, 0, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillLog, player_last_30_days, 20, 0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillLog, game_last_5_months, 0, 350, 5)->Unit(benchmark::kMillisecond);

void BM_WriteReport(benchmark::State& state) {
  history();
  records::oScore->OpenAllScore();
  const QString path = history().dir.path() + "/Scoreboard";
  records::ReportFacts facts{core::oData->ProdName(), core::oData->CurPlayer(), platform::Now(),
                             core::ListedPlayers(), {}, records::oScore->Locale()};
  for (int SiD = 1; SiD <= core::oData->TotalGames(); ++SiD) facts.Games << core::oData->GetGame(SiD);
  const records::StatisticsReport report(*records::oScore, facts);
  for (auto _ : state) {
    QString why;
    if (!records::WriteReportFile(path, report, &why)) state.SkipWithError(qPrintable(why));
  }
  state.counters["records"] = records::oScore->ScoreTop();
  state.counters["report_MB"] = double(QFileInfo(path).size()) / (1024 * 1024);
  records::oScore->CloseScore();
}
BENCHMARK(BM_WriteReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunRecordsBenchmarks<QApplication>(argc, argv);
}
