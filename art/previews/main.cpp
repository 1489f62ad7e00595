// Build step: draws the preview of every game from its deal by the engine and writes
// OUTDIR/<id>.gif and the list OUTDIR/previews.list that the picture library embeds. A game
// that cannot be dealt or encoded fails the whole run by name and nothing is written, so no
// partial set exists. Prints how long it took.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <vector>

#include "art/previews/gifwriter.h"
#include "art/previews/previewset.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: deckmoor_previews OUTDIR\n");
    return 2;
  }
  // Offscreen and with settings in a private folder, so the build never reaches the
  // builder's display or home.
  QTemporaryDir home;
  if (!home.isValid()) {
    std::fprintf(stderr, "deckmoor_previews: no temporary folder\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", (home.path() + "/run").toLocal8Bit());
  QGuiApplication app(argc, argv);
  QElapsedTimer clock;
  clock.start();

  const QString outDir = QString::fromLocal8Bit(argv[1]);
  QString error;
  std::vector<previews::Preview> set;
  if (!previews::DrawAllPreviews(set, &error)) {
    std::fprintf(stderr, "deckmoor_previews: %s\n", qPrintable(error));
    return 1;
  }
  std::vector<QByteArray> gifs;
  for (const previews::Preview& p : set) {
    QByteArray gif;
    if (!previews::EncodeGif89a(p.Picture, gif, &error)) {
      std::fprintf(stderr, "deckmoor_previews: %s (%d): cannot encode: %s\n",
                   qPrintable(p.GameName), p.GameID, qPrintable(error));
      return 1;
    }
    gifs.push_back(std::move(gif));
  }

  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "deckmoor_previews: cannot make %s\n", qPrintable(outDir));
    return 1;
  }
  // The list goes last: it is what the build waits for.
  QFile::remove(outDir + "/previews.list");
  QByteArray list;
  for (std::size_t i = 0; i < set.size(); ++i) {
    const QString name = QString::number(set[i].GameID) + ".gif";
    QSaveFile file(outDir + "/" + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(gifs[i]) != gifs[i].size() ||
        !file.commit()) {
      std::fprintf(stderr, "deckmoor_previews: cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
    list += "CUSTOM " + QByteArray::number(set[i].GameID) + " " + name.toLatin1() + "\n";
  }
  QSaveFile file(outDir + "/previews.list");
  if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size() || !file.commit()) {
    std::fprintf(stderr, "deckmoor_previews: cannot write %s\n", qPrintable(file.fileName()));
    return 1;
  }
  // Wall time depends on the machine's load; processor time is the one-core figure.
  std::printf("deckmoor_previews: %zu previews in %.2f s (%.2f s of processor time)\n", set.size(),
              clock.nsecsElapsed() / 1e9, double(std::clock()) / CLOCKS_PER_SEC);
  return 0;
}
