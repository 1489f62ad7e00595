#pragma once
// A small GIF reader for the library's own pictures: the first image of a GIF that covers the
// whole screen without transparency, into an 8-bit indexed QImage. Qt's reader makes a 32-bit
// image through a large short-lived allocation, which costs more than the decoding itself.
#include <QImage>
#include <cstddef>

namespace mResFile {

// The largest side the library reads: its previews are 250 x 158, and a damaged header must
// not make either reader allocate gigabytes before a pixel is read.
inline constexpr int kMaxPictureSide = 1024;

// False for a GIF whose screen is empty, has a side over kMaxPictureSide, or has more pixels
// than its bytes could fill (a code of at least 2 bits gives at most 4097 pixels); true for
// anything else, which the readers then judge.
bool GifSizeFits(const unsigned char* Bytes, std::size_t Size);

// False (Picture untouched) for anything it does not read: other layouts, transparency,
// damaged data. The caller then hands the bytes to Qt's reader, which has the last word.
bool DecodeSimpleGif(const unsigned char* Bytes, std::size_t Size, QImage& Picture);

}  // namespace mResFile
