// The preview decoder: any bytes are refused (the picture untouched) or decoded into an image
// no larger than the previews' limit and than its bytes could fill.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "picturelib/gifdecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
  return 0;
}
