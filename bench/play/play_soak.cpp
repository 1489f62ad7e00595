// The soak: every game of the catalogue played by the random player for many deals with every
// check on (see the README). Prints games, moves and wins per family, the failures (each with
// the game, number, seed and step that replay it) and the time. Exits 1 on any failure.
//   bench_play_soak [deals per game, default 100] [shard k of n, as "k/n", default "0/1"]
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <map>

#include "bench/play/playtable.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int deals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  int shard = 0, shards = 1;
  if (argc > 2) std::sscanf(argv[2], "%d/%d", &shard, &shards);
  if (shards < 1 || shard < 0 || shard >= shards) shards = 1, shard = 0;

  playbench::PlayTable t;
  struct Family {
    int games = 0;
    std::int64_t moves = 0;
    int wins = 0;
  };
  std::map<QString, Family> families;
  int failures = 0, played = 0;
  const auto start = std::chrono::steady_clock::now();
  const auto names = t.Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (static_cast<int>(i % static_cast<std::size_t>(shards)) != shard) continue;
    const QString family = core::oData->GroupfromSiD(static_cast<int>(i) + 1);
    for (int d = 0; d < deals; ++d) {
      const std::uint64_t seed = i * 100000 + static_cast<std::uint64_t>(d);
      const std::int64_t number = static_cast<std::int64_t>(1 + (seed * 104729) % 999999937);
      const playtest::PlayoutReport r = playtest::PlayOut(*t.ctx, t.view, names[i], number, seed);
      Family& f = families[family];
      ++f.games;
      ++played;
      f.moves += t.ctx->oTrans->TransCount();
      f.wins += r.won ? 1 : 0;
      if (!r.failure.empty()) {
        ++failures;
        std::printf("FAILURE %s\n", r.failure.c_str());
      }
    }
  }
  const double secs =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-22s %8s %10s %8s\n", "family", "games", "moves", "wins");
  for (const auto& [name, f] : families)
    std::printf("%-22s %8d %10lld %8d\n", name.toUtf8().constData(), f.games,
                static_cast<long long>(f.moves), f.wins);
  std::printf("games %d, failures %d, %.1f s\n", played, failures, secs);
  return failures == 0 ? 0 : 1;
}
