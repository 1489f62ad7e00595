// The library's own GIF reader against Qt's: same pixels wherever it reads, and a refusal
// (so Qt's reader decides) for what it does not.
#include "picturelib/gifdecoder.h"

#include <QFile>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <vector>

#include "art/previews/gifwriter.h"

namespace {

QImage Ours(const QByteArray& gif) {
  QImage out;
  if (!mResFile::DecodeSimpleGif(reinterpret_cast<const unsigned char*>(gif.constData()),
                                 std::size_t(gif.size()), out))
    return QImage();
  return out;
}

QImage AsRgb(const QImage& i) { return i.convertToFormat(QImage::Format_RGB32); }

// An image of up to 256 colours in a scattered pattern, so the codes reach 12 bits and the
// table fills and is cleared.
QImage Noise(int w, int h, int colours) {
  QImage img(w, h, QImage::Format_RGB32);
  std::uint32_t s = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      s = s * 1103515245u + 12345u;
      const int c = int((s >> 16) % std::uint32_t(colours));
      img.setPixel(x, y, qRgb(c, 255 - c, (c * 7) & 255));
    }
  return img;
}

int Append(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// giflib writes interlaced rows in the order the file stores them.
QByteArray Interlaced(const QImage& source, bool transparent) {
  const QImage img = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
  for (int i = 0; i < img.colorCount(); ++i)
    colours[std::size_t(i)] = {GifByteType(qRed(img.color(i))), GifByteType(qGreen(img.color(i))),
                               GifByteType(qBlue(img.color(i)))};
  QByteArray out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, Append, &error);
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = GifMakeMapObject(256, colours.data());
  EGifPutScreenDesc(gif, img.width(), img.height(), 8, 0, map);
  if (transparent) {
    const GifByteType gce[4] = {1, 0, 0, 0};
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce);
  }
  EGifPutImageDesc(gif, 0, 0, img.width(), img.height(), true, nullptr);
  static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  std::vector<GifPixelType> row(std::size_t(img.width()));
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < img.height(); y += kStep[pass]) {
      row.assign(img.constScanLine(y), img.constScanLine(y) + img.width());
      EGifPutLine(gif, row.data(), img.width());
    }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return out;
}

TEST(GifDecoderTest, ReadsWhatQtReads) {
  struct Case {
    const char* what;
    QByteArray gif;
  };
  std::vector<Case> cases;
  for (auto [w, h, colours] : {std::tuple{250, 158, 256}, {250, 158, 3}, {1, 1, 2}, {7, 300, 17}}) {
    QByteArray gif;
    QString error;
    ASSERT_TRUE(previews::EncodeGif89a(Noise(w, h, colours), gif, &error)) << qPrintable(error);
    cases.push_back({"plain", gif});
  }
  for (int h : {1, 2, 5, 9, 158}) cases.push_back({"interlaced", Interlaced(Noise(31, h, 40), false)});
  for (const Case& c : cases) {
    const QImage qt = QImage::fromData(c.gif, "GIF");
    ASSERT_FALSE(qt.isNull()) << c.what;
    const QImage ours = Ours(c.gif);
    ASSERT_FALSE(ours.isNull()) << c.what << " " << qt.width() << "x" << qt.height();
    EXPECT_EQ(AsRgb(ours), AsRgb(qt)) << c.what << " " << qt.width() << "x" << qt.height();
  }
}

TEST(GifDecoderTest, EveryBuiltPreviewReadsAsQtReadsIt) {
  QFile list(QStringLiteral(DECKMOOR_PREVIEW_DIR "/previews.list"));
  ASSERT_TRUE(list.open(QIODevice::ReadOnly));
  int read = 0;
  while (!list.atEnd()) {
    const QList<QByteArray> f = list.readLine().trimmed().split(' ');
    ASSERT_EQ(f.size(), 3);
    QFile file(QStringLiteral(DECKMOOR_PREVIEW_DIR "/") + QString::fromLatin1(f[2]));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray gif = file.readAll();
    const QImage ours = Ours(gif);
    ASSERT_FALSE(ours.isNull()) << f[1].constData();
    EXPECT_EQ(AsRgb(ours), AsRgb(QImage::fromData(gif, "GIF"))) << f[1].constData();
    ++read;
  }
  EXPECT_EQ(read, 350);
}

TEST(GifDecoderTest, LeavesToQtWhatItDoesNotRead) {
  QByteArray whole;
  QString error;
  ASSERT_TRUE(previews::EncodeGif89a(Noise(40, 30, 50), whole, &error));
  const QByteArray cases[] = {
      QByteArray(),
      QByteArray("GIF89a"),
      QByteArray("PNG\r\n\x1a\n and then some"),
      whole.left(whole.size() / 2),              // cut short
      Interlaced(Noise(8, 8, 4), true),          // transparency
  };
  for (const QByteArray& gif : cases) {
    QImage picture(2, 2, QImage::Format_RGB32);
    const QImage before = picture;
    EXPECT_FALSE(mResFile::DecodeSimpleGif(reinterpret_cast<const unsigned char*>(gif.constData()),
                                           std::size_t(gif.size()), picture))
        << gif.size();
    EXPECT_EQ(picture, before);
  }
}

}  // namespace
