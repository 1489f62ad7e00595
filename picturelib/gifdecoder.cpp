/*
 * Reads the library's GIF pictures straight into an 8-bit indexed QImage, and checks a GIF's
 * declared size against what its bytes could fill. Reader walks the bytes with bounds checks and
 * returns -1 or null past the end. CodeStream pulls variable-width LZW codes out of the data
 * sub-blocks through that same Reader. DecodeSimpleGif reads the header and palette, skips
 * extensions and decodes the first image with prefix, suffix and first-pixel tables, following the
 * interlace row order when the image asks for it. Any layout it does not handle returns false
 * before Picture is written.
 */
#include "picturelib/gifdecoder.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace mResFile {
namespace {

class Reader {
 public:
  Reader(const unsigned char* p, std::size_t n) : p_(p), n_(n) {}
  // at_ only advances after Has succeeds, so n_ - at_ never wraps below zero.
  bool Has(std::size_t k) const { return n_ - at_ >= k; }
  int Byte() { return Has(1) ? p_[at_++] : -1; }
  // Little-endian: the bytes 0x10 0x01 give 0x0110, which is 272. It returns -1 when fewer than
  // two bytes remain, and SideFits then rejects that.
  int Word() {
    if (!Has(2)) return -1;
    const int v = p_[at_] | (p_[at_ + 1] << 8);
    at_ += 2;
    return v;
  }
  const unsigned char* Take(std::size_t k) {
    if (!Has(k)) return nullptr;
    const unsigned char* r = p_ + at_;
    at_ += k;
    return r;
  }
  // Skips a chain of data sub-blocks up to and including its empty terminator.
  bool SkipBlocks() {
    // Each sub-block starts with its length byte. The loop returns false when the data ends before
    // the zero-length terminator.
    for (;;) {
      const int len = Byte();
      if (len < 0) return false;
      if (len == 0) return true;
      if (!Take(std::size_t(len))) return false;
    }
  }
  std::size_t At() const { return at_; }

 private:
  const unsigned char* p_;
  std::size_t n_;
  std::size_t at_ = 0;
};

// The image data's codes, read least significant bit first across the sub-blocks.
class CodeStream {
 public:
  explicit CodeStream(Reader& r) : r_(r) {}
  // Bytes join the buffer above the bits already held, and codes leave from the low end. With bits
  // 3 and the byte 10110101, the code is 101 (5), and 10110 stays with a count of 5. A zero-length
  // block before enough bits gives -1.
  int Next(int bits) {
    while (count_ < bits) {
      if (left_ == 0) {
        const int len = r_.Byte();
        if (len <= 0) return -1;
        left_ = len;
      }
      const int b = r_.Byte();
      if (b < 0) return -1;
      --left_;
      buffer_ |= std::uint32_t(b) << count_;
      count_ += 8;
    }
    const int code = int(buffer_ & ((1u << bits) - 1));
    buffer_ >>= bits;
    count_ -= bits;
    return code;
  }

 private:
  Reader& r_;
  int left_ = 0;
  std::uint32_t buffer_ = 0;
  int count_ = 0;
};

// The most pixels `bytes` of LZW data can give.
long long MostPixels(std::size_t bytes, int codeBits) {
  // Every code is at least codeBits wide, so the bytes hold at most bytes*8/codeBits codes. Each
  // code is bounded by 4097 pixels. For example, 10 bytes of 2-bit codes give (80/2+1)*4097 =
  // 167977.
  return (static_cast<long long>(bytes) * 8 / codeBits + 1) * 4097;
}

bool SideFits(int side) { return side > 0 && side <= kMaxPictureSide; }

}  // namespace

// Bytes that are not a GIF return true so the other reader judges them. The code size is not read
// here, so the narrowest one, 2 bits, gives the loosest bound over the bytes after the 10-byte
// header.
bool GifSizeFits(const unsigned char* Bytes, std::size_t Size) {
  Reader r(Bytes, Size);
  const unsigned char* sig = r.Take(6);
  if (!sig || (std::memcmp(sig, "GIF89a", 6) != 0 && std::memcmp(sig, "GIF87a", 6) != 0))
    return true;
  const int width = r.Word(), height = r.Word();
  return SideFits(width) && SideFits(height) &&
         static_cast<long long>(width) * height <= MostPixels(Size - r.At(), 2);
}

bool DecodeSimpleGif(const unsigned char* Bytes, std::size_t Size, QImage& Picture) {
  Reader r(Bytes, Size);
  const unsigned char* sig = r.Take(6);
  if (!sig || (std::memcmp(sig, "GIF89a", 6) != 0 && std::memcmp(sig, "GIF87a", 6) != 0))
    return false;
  // Take(2) skips the background colour index and the aspect byte that follow the packed flags.
  const int width = r.Word(), height = r.Word(), flags = r.Byte();
  if (!SideFits(width) || !SideFits(height) || flags < 0 || !r.Take(2)) return false;
  std::array<QRgb, 256> palette{};
  palette.fill(qRgb(0, 0, 0));
  int colours = 0;  // in the table that applies to the image
  auto readPalette = [&](int sizeBits) {
    // A table holds 2^(sizeBits+1) entries: sizeBits 7 gives 256 colours and 768 bytes. A local
    // table replaces the count set by the global one.
    const int count = 1 << (sizeBits + 1);
    colours = count;
    const unsigned char* c = r.Take(std::size_t(count) * 3);
    if (!c) return false;
    for (int i = 0; i < count; ++i) palette[std::size_t(i)] = qRgb(c[3 * i], c[3 * i + 1], c[3 * i + 2]);
    return true;
  };
  bool havePalette = false;
  if (flags & 0x80) {
    if (!readPalette(flags & 7)) return false;
    havePalette = true;
  }

  for (;;) {
    const int block = r.Byte();
    // 0x21 starts an extension. A graphic control block (0xF9) must be 4 bytes long; bit 0 of its
    // first byte marks transparency, which is left to Qt.
    if (block == 0x21) {
      const int label = r.Byte();
      if (label == 0xF9) {
        const int len = r.Byte();
        const unsigned char* gce = len == 4 ? r.Take(4) : nullptr;
        if (!gce || (gce[0] & 1)) return false;  // transparency: Qt's reader decides
        if (!r.SkipBlocks()) return false;
      } else if (label < 0 || !r.SkipBlocks()) {
        return false;
      }
      continue;
    }
    // Only an image descriptor (0x2C) may follow. The image must start at 0,0 and fill the whole
    // screen.
    if (block != 0x2C) return false;  // trailer before any image, or damage
    const int left = r.Word(), top = r.Word(), w = r.Word(), h = r.Word(), imageFlags = r.Byte();
    if (imageFlags < 0 || left != 0 || top != 0 || w != width || h != height) return false;
    if (imageFlags & 0x80) {
      if (!readPalette(imageFlags & 7)) return false;
      havePalette = true;
    }
    if (!havePalette) return false;
    const bool interlaced = imageFlags & 0x40;
    const int minBits = r.Byte();
    // A code size of 1 is outside the format (two colours use 2), and readers widen its
    // codes at different points: Qt's reader judges it.
    if (minBits < 2 || minBits > 8) return false;
    const long long total = static_cast<long long>(width) * height;
    // Codes start at minBits+1 bits, which bounds the pixels the remaining bytes can give.
    if (total > MostPixels(Size - r.At(), minBits + 1)) return false;

    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull()) return false;
    image.setColorTable(QList<QRgb>(palette.begin(), palette.end()));

    // LZW: codes below clear are pixels; each later code is an earlier one plus one pixel.
    const int clear = 1 << minBits, end = clear + 1;
    // For each code, prefix is the earlier code it extends, suffix is its last pixel and first is
    // its first pixel. stack holds one unwound string: up to 4096 pixels plus the extra pixel of
    // the code == next case.
    std::array<std::uint16_t, 4096> prefix{};
    std::array<std::uint8_t, 4096> suffix{};
    std::array<std::uint8_t, 4096> first{};
    std::array<std::uint8_t, 4097> stack{};
    for (int i = 0; i < clear; ++i) suffix[std::size_t(i)] = first[std::size_t(i)] = std::uint8_t(i);
    // previous is -1 right after a clear, so the first code adds no table entry.
    int bits = minBits + 1, next = clear + 2, previous = -1;

    long long written = 0;
    int row = 0, column = 0, pass = 0;
    // Interlaced rows come in four passes. For height 10 that is rows 0 and 8, then 4, then 2 and
    // 6, then 1, 3, 5, 7 and 9.
    static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    uchar* line = image.scanLine(0);
    // A pixel naming a colour the table lacks is damage, which Qt's reader judges.
    bool outside = false;
    // Pixels past total are dropped. After the last row, line is not moved, because row is then at
    // least height.
    auto put = [&](std::uint8_t index) {
      if (written >= total) return;
      outside = outside || index >= colours;
      line[column] = index;
      ++written;
      if (++column < width) return;
      column = 0;
      if (interlaced) {
        row += kStep[pass];
        while (row >= height && pass < 3) row = kStart[++pass];
      } else {
        ++row;
      }
      if (row < height) line = image.scanLine(row);
    };

    CodeStream codes(r);
    for (;;) {
      const int code = codes.Next(bits);
      if (code < 0) return false;
      if (code == clear) {
        bits = minBits + 1;
        next = clear + 2;
        previous = -1;
        continue;
      }
      if (code == end) break;
      // A code may be at most next. Using next, which is not yet in the table, needs a previous
      // code to build from.
      if (code > next || (code == next && previous < 0)) return false;
      // Unwind the code's pixels onto the stack, last pixel first.
      int c = code, depth = 0;
      // Here the string is previous's string plus its own first pixel, so that pixel goes on the
      // stack first, as the last one.
      if (code == next) {
        stack[std::size_t(depth++)] = first[std::size_t(previous)];
        c = previous;
      }
      while (c >= clear) {
        // A chain longer than the table can only come from damaged data.
        if (depth >= 4096) return false;
        stack[std::size_t(depth++)] = suffix[std::size_t(c)];
        c = prefix[std::size_t(c)];
      }
      // c is now the string's first pixel. It becomes the suffix of the new entry.
      stack[std::size_t(depth++)] = std::uint8_t(c);
      while (depth > 0) put(stack[std::size_t(--depth)]);
      // The new entry is the previous string plus this string's first pixel. The table stops at
      // 4096 entries. When next reaches 2^bits the codes widen, up to 12 bits: with bits 3, next
      // reaching 8 makes bits 4.
      if (previous >= 0 && next < 4096) {
        prefix[std::size_t(next)] = std::uint16_t(previous);
        suffix[std::size_t(next)] = std::uint8_t(c);
        first[std::size_t(next)] = first[std::size_t(previous)];
        ++next;
        if (next == (1 << bits) && bits < 12) ++bits;
      }
      previous = code;
      // Decoding ends as soon as the image is full, without waiting for the end code.
      if (written >= total) break;
    }
    // Too few pixels, or an index outside the table, returns false and leaves the bytes to Qt's
    // reader.
    if (written != total || outside) return false;
    Picture = std::move(image);
    return true;
  }
}

}  // namespace mResFile
