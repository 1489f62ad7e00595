// The library's own GIF reader against Qt's: same pixels wherever it reads, and a refusal
// (so Qt's reader decides) for what it does not.
#include "picturelib/gifdecoder.h"

#include <QFile>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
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
      whole.left(whole.size() / 2),      // cut short
      Interlaced(Noise(8, 8, 4), true),  // transparency
      // Found by the fuzz target beside Qt's reader, where the two readers differ: a pixel of
      // colour 2 in a table of two, and a code size of 1.
      QByteArray("GIF89a\x03\0\x02\0\xf0\0\0\xff\0\0\0\0\0,\0\0\0\0\x03\0\x02\0\0\x02\x02\x84"
                 "E_\0;",
                 36),
      QByteArray("GIF89a\x03\0\x02\0\xf0\0\0\xff\0\0\0\0\0,\0\0\0\0\x03\0\x02\0\0\x01\x75"
                 "\x02\x02\x84\x29\x5f\0;",
                 38),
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

// The address space the process has ever held, in KiB: an untouched allocation shows here too.
long long PeakVirtualKiB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmPeak:")) return line.mid(7).trimmed().split(' ').first().toLongLong();
  return -1;
}

// A GIF89a header with a global palette of two colours, one image descriptor of the same size
// and `dataBytes` bytes of LZW data (codes that never end).
QByteArray Header(int w, int h, int dataBytes) {
  QByteArray g("GIF89a");
  auto word = [&g](int v) {
    g += char(v & 0xFF);
    g += char((v >> 8) & 0xFF);
  };
  word(w);
  word(h);
  g += char(0x80);
  g += QByteArray(2, '\0');
  g += QByteArray(6, '\0');  // palette
  g += char(0x2C);
  word(0);
  word(0);
  word(w);
  word(h);
  g += char(0);
  g += char(2);  // minimum code size
  for (int left = dataBytes; left > 0; left -= 255) {
    const int n = std::min(left, 255);
    g += char(n);
    g += QByteArray(n, '\x55');
  }
  return g;
}

TEST(GifDecoderTest, RefusesSizesBeyondThePreviewsOrTheData) {
  struct Case {
    int w, h, dataBytes;
    bool fits;
  };
  const Case cases[] = {
      {65535, 65535, 0, false},  // a header alone asking for 4 GiB
      {1025, 10, 4000, false},   // wider than any preview
      {0, 158, 4000, false},     // no width
      {1000, 1000, 10, false},   // ten bytes cannot fill a million pixels
      {250, 158, 60, true},      // a preview's size
      {1024, 1024, 600, true},   // the largest taken
  };
  const long long peakBefore = PeakVirtualKiB();
  ASSERT_GT(peakBefore, 0);
  for (const Case& c : cases) {
    const QByteArray gif = Header(c.w, c.h, c.dataBytes);
    const auto* bytes = reinterpret_cast<const unsigned char*>(gif.constData());
    EXPECT_EQ(mResFile::GifSizeFits(bytes, std::size_t(gif.size())), c.fits) << c.w << "x" << c.h;
    QImage picture;
    EXPECT_FALSE(mResFile::DecodeSimpleGif(bytes, std::size_t(gif.size()), picture));  // nor fills
    EXPECT_TRUE(picture.isNull());
  }
  EXPECT_LT(PeakVirtualKiB() - peakBefore, 64 * 1024);
}

}  // namespace
