// The favourites windows and store over a "fav.dat" of 10,000 favourites, either all of one
// game or spread over the 350, and both windows over a million; the files are written untimed,
// the windows shown offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>

#include "bench/records/scorehistory.h"
#include "core/cdata.h"
#include "records/cscore.h"
#include "recordwindows/frmorgfav.h"
#include "recordwindows/frmplayfav.h"

namespace {

constexpr int kFavourites = 10000;
constexpr int kGames = 350;

// A private home with the 350 games registered and no player's results.
bench::ScoreHistory& home() {
  static bench::ScoreHistory h(0, 0);
  static const bool registered = [] {
    std::vector<core::GameMember> members;
    for (const QString& name : h.games) members.push_back({name, 0});
    core::oData->SetGames(QStringLiteral("Family"), members);
    return true;
  }();
  (void)registered;
  return h;
}

QString FavPath() { return core::oData->AppDir() + QStringLiteral("fav.dat"); }

// spread: over the 350 games, else all of the first; the chosen game is the one shown.
void WriteFavourites(bool spread, int count = kFavourites) {
  bench::ScoreHistory& h = home();
  QByteArray bytes;
  for (int i = 0; i < count; ++i) {
    const QString& game = h.games[spread ? i % kGames : 0];
    bytes += '"' + game.toUtf8() + "\",";
    bytes +=
        i % 4 == 0 ? '"' + QByteArray::number(i + 1) + '"' : QByteArray::number(i * 7919LL + 1);
    bytes += "\r\n";
  }
  QFile f(FavPath());
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(f.fileName()));
  core::oData->SetCurGName(h.games[0]);
  core::oData->SetLastGName(h.games[0]);
}

void BM_OrgFavShown(benchmark::State& state) {
  WriteFavourites(state.range(0) != 0);
  for (auto _ : state) {
    recordwindows::frmOrgFav w;
    w.Form_Load();
    w.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.lvFav());
  }
}
BENCHMARK(BM_OrgFavShown)->ArgName("spread")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PlayFavShown(benchmark::State& state) {
  WriteFavourites(state.range(0) != 0);
  for (auto _ : state) {
    recordwindows::frmPlayFav w({});
    w.Form_Load();
    w.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.lvFav());
  }
}
BENCHMARK(BM_PlayFavShown)->ArgName("spread")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The peak resident memory of the process so far, in MB.
double PeakMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
  return 0;
}

// A million favourites of the shown game: both windows open over them, the file read once.
template <typename Window>
void BM_FavWindowAtScale(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  WriteFavourites(false, count);
  const double before = PeakMegabytes();
  for (auto _ : state) {
    Window w;
    w.Form_Load();
    w.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(w.lvFav());
  }
  state.counters["favourites"] = records::oScore->FavTop();
  state.counters["peak_MB_added"] = PeakMegabytes() - before;
}
struct PlayWindowAtScale : recordwindows::frmPlayFav {
  PlayWindowAtScale() : recordwindows::frmPlayFav({}) {}
};
BENCHMARK(BM_FavWindowAtScale<recordwindows::frmOrgFav>)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_FavWindowAtScale<PlayWindowAtScale>)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_OpenFav(benchmark::State& state) {
  WriteFavourites(state.range(0) != 0);
  for (auto _ : state) {
    records::oScore->OpenFav();
    benchmark::DoNotOptimize(records::oScore->FavTop());
  }
  state.counters["favourites"] = records::oScore->FavTop();
}
BENCHMARK(BM_OpenFav)->ArgName("spread")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AddFav(benchmark::State& state) {
  WriteFavourites(true);
  const QString game = home().games[7];
  for (auto _ : state)
    benchmark::DoNotOptimize(records::oScore->AddFav(game, core::GameNumber(482)));
}
BENCHMARK(BM_AddFav)->Unit(benchmark::kMicrosecond);

// 10,000 numbers listed in one refill, in a window already shown.
template <typename Window>
void BM_UpdateLVFav(benchmark::State& state) {
  WriteFavourites(false);
  Window w;
  w.Form_Load();
  w.show();
  QApplication::processEvents();
  const QString game = home().games[0];
  for (auto _ : state) {
    w.UpdateLVFav(game);
    QApplication::processEvents();
  }
}
struct PlayWindow : recordwindows::frmPlayFav {
  PlayWindow() : recordwindows::frmPlayFav({}) {}
};
BENCHMARK(BM_UpdateLVFav<recordwindows::frmOrgFav>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateLVFav<PlayWindow>)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  home();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
