// The preview set the build draws: GIF89a files of 250 x 158, one per game id, the same bytes
// on every run, embedded one to one in the library.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "art/previews/gifwriter.h"
#include "platform/picturelibrary.h"
#include "tests/support/temphome.h"

namespace {

// Folder the build writes the preview set and its list to, fixed at compile time.
const QString kSet = QStringLiteral(DECKMOOR_PREVIEW_DIR);

// id -> file name, as the list the library embeds gives them.
std::map<int, QString> ReadList(const QString& dir) {
  // Only lines of exactly three space-separated fields that start with CUSTOM are taken, so
  // "CUSTOM 101 a.gif" maps 101 to a.gif; a missing list gives an empty map, which the size checks
  // then reject.
  std::map<int, QString> out;
  QFile list(dir + "/previews.list");
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
  while (!list.atEnd()) {
    const QList<QByteArray> f = list.readLine().trimmed().split(' ');
    if (f.size() == 3 && f[0] == "CUSTOM") out[f[1].toInt()] = QString::fromLatin1(f[2]);
  }
  return out;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  // An unreadable file yields empty bytes, which then fail the GIF checks instead of stopping the
  // test.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(GifWriterTest, WritesGif89aThatReadsBackExactly) {
  QImage image(37, 11, QImage::Format_RGB32);
  image.fill(QColor(0, 112, 48));
  QPainter p(&image);
  p.fillRect(2, 2, 10, 5, QColor(255, 255, 255));
  p.fillRect(20, 1, 3, 9, QColor(200, 16, 16));
  p.fillRect(30, 4, 5, 5, QColor(32, 64, 160));
  p.setPen(QColor(0, 0, 0));
  p.drawLine(0, 10, 36, 10);
  p.end();

  QByteArray gif;
  QString error;
  ASSERT_TRUE(previews::EncodeGif89a(image, gif, &error)) << qPrintable(error);
  EXPECT_TRUE(gif.startsWith("GIF89a"));
  // Five colours: a global colour table of 8 entries (size field 2).
  ASSERT_GT(gif.size(), 13);
  // Byte 10 is the GIF logical screen descriptor's packed field: bit 0x80 marks a global colour
  // table, and the low three bits n give 2^(n+1) entries, so 2 means 8, the smallest table that
  // holds the five colours drawn above.
  EXPECT_EQ(uchar(gif[10]) & 0x80, 0x80);
  EXPECT_EQ(uchar(gif[10]) & 0x07, 2);
  const QImage back = QImage::fromData(gif, "GIF");
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);

  // A second encoding of the same image must match byte for byte, and a null image must be
  // refused.
  QByteArray again;
  ASSERT_TRUE(previews::EncodeGif89a(image, again, &error));
  EXPECT_EQ(again, gif);
  EXPECT_FALSE(previews::EncodeGif89a(QImage(), again, &error));
}

TEST(PreviewSetTest, OneGif89aOf250x158PerGameId) {
  const std::map<int, QString> list = ReadList(kSet);
  ASSERT_EQ(list.size(), 350u);
  const int last[] = {120, 225, 320, 415, 545, 610, 765, 860, 910, 1060, 1120};
  // The map is ordered by id and holds 350 entries, as many as the family loops produce, so
  // walking it alongside them checks each id in turn without running past its end.
  auto it = list.begin();
  for (int family = 1; family <= 11; ++family)
    for (int id = family * 100 + 1; id <= last[family - 1]; ++id, ++it)
      ASSERT_EQ(it->first, id) << "ids are exactly the eleven families' game ids";

  qint64 total = 0;
  for (const auto& [id, name] : list) {
    const QByteArray bytes = ReadAll(kSet + "/" + name);
    total += bytes.size();
    EXPECT_TRUE(bytes.startsWith("GIF89a")) << id;
    EXPECT_EQ(QImage::fromData(bytes, "GIF").size(), QSize(250, 158)) << id;
  }
  // Average GIF size by integer division, recorded as a property in the test report.
  RecordProperty("average_bytes", int(total / 350));
}

class EmbeddedPreviewTest : public TempHomeTest {};

TEST_F(EmbeddedPreviewTest, LibraryServesEachIdItsOwnFile) {
  auto lib = platform::PictureLibrary::OpenFile(QStringLiteral(DECKMOOR_REAL_LIBRARY));
  ASSERT_TRUE(lib);
  for (const auto& [id, name] : ReadList(kSet)) {
    std::int16_t asked = std::int16_t(id);
    QImage served;
    ASSERT_EQ(lib->GetPic(asked, served), platform::PictureOutcome::Picture) << id;
    // Both sides are converted to RGB32 so that only the pixels are compared, not the image
    // formats.
    EXPECT_EQ(served.convertToFormat(QImage::Format_RGB32),
              QImage::fromData(ReadAll(kSet + "/" + name), "GIF").convertToFormat(QImage::Format_RGB32))
        << id;
  }
}

TEST(PreviewToolTest, SameInputsGiveTheSameBytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess tool;
  // Runs the preview tool into a fresh folder and waits up to two minutes; its list and every file
  // it writes must equal the build's set byte for byte.
  tool.start(QStringLiteral(DECKMOOR_PREVIEW_TOOL), {dir.path()});
  ASSERT_TRUE(tool.waitForFinished(120000));
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  const std::map<int, QString> built = ReadList(kSet);
  const std::map<int, QString> again = ReadList(dir.path());
  ASSERT_EQ(again, built);
  EXPECT_EQ(ReadAll(dir.path() + "/previews.list"), ReadAll(kSet + "/previews.list"));
  for (const auto& [id, name] : built)
    EXPECT_EQ(ReadAll(dir.path() + "/" + name), ReadAll(kSet + "/" + name)) << id;
}

}  // namespace
