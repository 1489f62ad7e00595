// Writes the fuzz targets' first inputs with the program's own writers: score lines and
// favourites from the score store, settings files from the settings store, game numbers as the
// program shows them, GIFs from the preview writer. Usage: fuzz_seeds FOLDER
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "art/previews/gifwriter.h"
#include "core/cdata.h"
#include "core/gamenumberreader.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "records/cscore.h"
#include "tests/fuzz/datahome.h"

namespace {

QString gOut;

void Seed(const QString& target, const QString& name, const QByteArray& bytes) {
  QDir().mkpath(gOut + "/" + target);
  QFile f(gOut + "/" + target + "/" + name);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
    std::exit(1);
  }
}

void ScoreSeeds() {
  records::CreateScore();
  struct Game {
    QString name;
    core::GameNumber number;
    int time, moves, score, won;
  };
  const Game games[] = {
      {"Klondike", core::GameNumber(482), 412, 187, -26, 1},
      {"Baker's Dozen", core::GameNumber(QString("1,234.5")), 0, 0, 0, 0},
      {"Spider, Two Suits", core::GameNumber(999999999999999), 36000, 32767, -32768, 0},
      {"Jürgen's \"Patience\"", core::GameNumber(QString("12e3")), 5, 2, 1, 1},
      // Longer than any line the reader keeps: written, then skipped.
      {"Patience " + QString(1100, 'x'), core::GameNumber(7), 1, 1, 1, 0}};
  for (const Game& g : games) {
    core::oData->SetCurGName(g.name);
    core::oData->SetCurGNo(g.number);
    records::oScore->AddScore(static_cast<std::int16_t>(g.won),
                              {g.time, g.moves, static_cast<std::int16_t>(g.score)});
  }
  const QByteArray file = fuzz::ReadFile(core::oData->AppDir() + "Seed.sre");
  // The first byte picks the reader's read size: the real one, then sizes that make the lines
  // cross the edges between reads.
  Seed("scorefile", "written", QByteArray(2, '\0') + file);
  Seed("scorefile", "read-by-3", QByteArray("\x02\x01", 2) + file);
  Seed("scorefile", "read-by-100", QByteArray("\x04\x00", 2) + file);
  // A line cut short by an abrupt end, then one more result.
  Seed("scorefile", "cut-short",
       QByteArray("\x03\x00", 2) + file.left(file.size() - 9) + file.left(60));
  // The report of that history on a disk with room for all of it, then for 700 bytes of it.
  Seed("report", "fits", QByteArray("\xff\xff\x3f\x01", 4) + file);
  Seed("report", "full-at-700", QByteArray("\xbc\x02\x00\x01", 4) + file);
  Seed("report", "full-no-old", QByteArray("\x10\x00\x00\x00", 4) + file);
  records::ReleaseScore();
}

void FavSeeds() {
  records::CreateScore();
  records::oScore->AddFav("Klondike", core::GameNumber(482));
  records::oScore->AddFav("Spider, Two Suits", core::GameNumber(999999999999999));
  records::oScore->AddFav("Jürgen's \"Patience\"", core::GameNumber(QString("1,234.5")));
  records::oScore->AddFav("Baker's Dozen", core::GameNumber(QString(" 12e3 ")));
  records::oScore->AddFav(QString(1100, 'x'), core::GameNumber(7));  // too long to keep
  const QByteArray file = fuzz::ReadFile(core::oData->AppDir() + "fav.dat");
  // As for the score file: the first byte picks the read size, the second the added number.
  Seed("fav", "written", QByteArray(2, '\0') + file);
  Seed("fav", "read-by-16", QByteArray("\x03\x01", 2) + file);
  Seed("fav", "cut-short", QByteArray("\x01\x02", 2) + file.left(file.size() - 5) + file.left(14));
  records::ReleaseScore();
}

void SettingsSeeds() {
  const QString app = QStringLiteral("Seed Settings");
  const platform::SettingsBatch batch;
  platform::WriteSetting(app, "Data", "LastGName", "Klondike");
  platform::WriteSetting(app, "Data", "Autoplay", "1");
  platform::WriteSetting(app, "Data", "CustomColor", "128");
  platform::WriteSetting(app, "Users", "1", "Alice");
  platform::WriteSetting(app, "Users", "100", "Alice");
  for (int i = 1; i <= 5; ++i)
    platform::WriteSetting(app, "Recent", QString::number(i), QString("Game %1").arg(i));
  platform::WriteSetting(app, "Users", "2", "two\nlines \\ and\rmore");
  platform::ReopenSettings();  // stores the batch
  const QByteArray file = fuzz::ReadFile(platform::SettingsFilePath(app));
  Seed("settings", "written", QByteArray(1, '\0') + file);
  // Two writes (Users 2, Recent 1) over a hand-edited copy with comments and an unkeyed line.
  QByteArray edited = "; kept\n" + file;
  edited.replace("[Users]\n", "[Users]\n# a note\n =v\n");
  const char writes[] = {2, 1, 1, 3, 'B', 'o', 'b', 2, 0, 4, 'S', 'o', 'l', 'o'};
  Seed("settings", "hand-edited", QByteArray(writes, sizeof writes) + edited);
}

void NumberSeeds() {
  // The locale's index first (C, en_US, de_DE, fr_FR, de_CH, hi_IN), then the text.
  int n = 0;
  for (char locale = 0; locale < 6; ++locale)
    for (const QString& text :
         {core::FormatGrouped(999999999999999), QString("482"), QString(" -12.5e3 "),
          QString("1.234,5"), QString("1 234,5"), QString("1e-400")})
      Seed("gamenumber", QString("n%1").arg(++n), QByteArray(1, locale) + text.toUtf8());
}

void GifSeeds() {
  QImage preview(250, 158, QImage::Format_RGB32);
  preview.fill(QColor(0, 100, 0));
  QPainter p(&preview);
  p.fillRect(10, 10, 30, 40, Qt::white);
  p.fillRect(50, 10, 30, 40, QColor(0, 0, 128));
  p.end();
  QImage tiny(3, 2, QImage::Format_RGB32);
  tiny.fill(Qt::red);
  int n = 0;
  for (const QImage& image : {preview, tiny}) {
    QByteArray gif;
    QString error;
    if (!previews::EncodeGif89a(image, gif, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      std::exit(1);
    }
    Seed("gif", QString("g%1").arg(++n), gif);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  gOut = QString::fromLocal8Bit(argv[1]);
  const fuzz::DataHome home("Seed");
  ScoreSeeds();
  FavSeeds();
  SettingsSeeds();
  NumberSeeds();
  GifSeeds();
  core::ReleaseData();
  return 0;
}
