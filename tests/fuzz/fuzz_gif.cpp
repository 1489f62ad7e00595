// The preview decoder: any bytes are refused (the picture untouched) or decoded into an image
// no larger than the previews' limit and than its bytes could fill; and a picture it decodes
// that Qt's own reader reads too shows the same pixels in both.
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "picturelib/gifdecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Qt's reader is the reference: without its GIF plugin the comparison would never run.
  static const bool qtReadsGif = QImageReader::supportedImageFormats().contains("gif");
  if (!qtReadsGif) std::abort();
  const QImage untouched(1, 1, QImage::Format_Mono);
  QImage picture = untouched;
  if (!mResFile::DecodeSimpleGif(data, size, picture)) {
    if (picture.constBits() != untouched.constBits()) std::abort();  // refused, yet changed
    return 0;
  }
  const long long pixels = static_cast<long long>(picture.width()) * picture.height();
  if (picture.width() > mResFile::kMaxPictureSide || picture.height() > mResFile::kMaxPictureSide ||
      pixels > (static_cast<long long>(size) * 8 / 2 + 1) * 4097 ||
      picture.format() != QImage::Format_Indexed8 || !mResFile::GifSizeFits(data, size))
    std::abort();

  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  const QImage theirs = reader.read();
  if (theirs.isNull()) return 0;  // Qt reads less than we do: nothing to compare
  if (theirs.size() != picture.size() ||
      theirs.convertToFormat(QImage::Format_RGB32) != picture.convertToFormat(QImage::Format_RGB32))
    std::abort();
  return 0;
}
