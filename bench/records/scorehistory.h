#pragma once
// A large, untimed score history for the records benchmarks: `players` players' files of
// `linesPerPlayer` results each, over `games` game names, a third of them won, dated back from
// `end` over about five years. Written once into a private home, with the data object and the
// score store created over it. WriteFiles adds the same results under other names and in
// another date form (the older files' general date of a locale).
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

#include "core/cdata.h"
#include "core/datetext.h"
#include "platform/freedmemory.h"
#include "records/cscore.h"

namespace bench {

// A line of /proc/self/status ("VmHWM:", "VmRSS:") in MB; -1 where there is none.
inline double StatusMB(const char* key) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key))
      return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').first().toDouble() / 1024;
  return -1;
}
// Peak resident memory of the process so far, in MB.
inline double PeakResidentMB() { return StatusMB("VmHWM:"); }
// Resident memory of the process now, in MB.
inline double ResidentMB() { return StatusMB("VmRSS:"); }

// How a history writes a result's date.
using DateForm = std::function<QString(const QDateTime&)>;
inline QString WrittenForm(const QDateTime& when) { return core::DateText(when); }

struct ScoreHistory {
  QTemporaryDir dir;
  QStringList games;
  int players = 0;
  int linesPerPlayer = 0;
  QDateTime end;

  // gameName(i) names game i of 0 to games - 1; the default is "Game number i".
  ScoreHistory(int playerCount, int lines, int gameCount = 350,
               std::function<QString(int)> gameName = {},
               QDateTime last = QDateTime(QDate(2026, 12, 16), QTime(20, 0, 0), Qt::UTC))
      : players(playerCount), linesPerPlayer(lines), end(std::move(last)) {
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    QDir().mkpath(dir.path() + "/data");
    if (!core::oData) {
      core::CreateData();
      core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
    }
    core::oData->CreateDataFolders();
    for (int g = 0; g < gameCount; ++g)
      games << (gameName ? gameName(g) : QStringLiteral("Game number %1").arg(g));
    WriteFiles(QStringLiteral("Player"), WrittenForm);
    UsePlayers(QStringLiteral("Player"));
    records::CreateScore();
  }

  // The players' files `prefix`1 to `prefix`N, their dates in `form`.
  void WriteFiles(const QString& prefix, const DateForm& form) const {
    // About five years back from `end`, evenly spread over each player's lines.
    const qint64 span = 5LL * 365 * 86400;
    const qint64 step = linesPerPlayer > 0 ? span / linesPerPlayer : 0;
    const QDateTime start = end.addSecs(-span);
    for (int p = 1; p <= players; ++p) {
      QByteArray bytes;
      bytes.reserve(static_cast<qsizetype>(linesPerPlayer) * 64);
      for (int i = 0; i < linesPerPlayer; ++i) {
        const int n = p * linesPerPlayer + i;
        const QDateTime when = start.addSecs(static_cast<qint64>(i) * step + p);
        bytes += '"' + form(when).toUtf8() + "\",\"" + games[n % games.size()].toUtf8() + "\",";
        bytes += n % 10 == 0 ? '"' + QByteArray::number(n) + '"' : QByteArray::number(n * 7919LL);
        bytes += ',' + QByteArray::number(n % 3600) + ',' + QByteArray::number(n % 500) + ',' +
                 QByteArray::number(n % 200 - 50) + ',' + QByteArray::number(n % 3 == 0 ? 1 : 0) +
                 "\r\n";
      }
      QFile f(core::oData->AppDir() + prefix + QString::number(p) + QStringLiteral(".sre"));
      if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(f.fileName()));
    }
  }

  // The player slots named `prefix`1 to `prefix`N, so a load reads those files.
  void UsePlayers(const QString& prefix) const {
    for (int p = 1; p <= players; ++p) core::oData->SetPlayer(p, prefix + QString::number(p));
  }
};

// A records benchmark program's main: the benchmarks inside `App` (widgets offscreen unless a
// platform is named), then `cleanUp`, the score store and the data object released. The heaps
// are shared from the start, as the program's main shares them.
template <typename App>
int RunRecordsBenchmarks(int argc, char** argv, const std::function<void()>& cleanUp = {}) {
  platform::ShareHeapsWithNewThreads();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (cleanUp) cleanUp();
  records::ReleaseScore();
  core::ReleaseData();
  return 0;
}

}  // namespace bench
