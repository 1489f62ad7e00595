#pragma once
// A small GIF reader for the library's own pictures: the first image of a GIF that covers the
// whole screen without transparency, into an 8-bit indexed QImage. Qt's reader makes a 32-bit
// image through a large short-lived allocation, which costs more than the decoding itself.
#include <QImage>
#include <cstddef>

namespace mResFile {

// False (Picture untouched) for anything it does not read: other layouts, transparency,
// damaged data. The caller then hands the bytes to Qt's reader, which has the last word.
bool DecodeSimpleGif(const unsigned char* Bytes, std::size_t Size, QImage& Picture);

}  // namespace mResFile
