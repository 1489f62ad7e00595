/*
 * Encodes a QImage as a single-frame GIF89a into a byte array through giflib. The image is reduced
 * to Qt's 8-bit indexed form, and its colour table is padded to a power of two for the GIF colour
 * map. Rows are then written one by one through an output callback that appends to the caller's
 * QByteArray.
 */
#include "art/previews/gifwriter.h"

#include <gif_lib.h>

#include <vector>

namespace previews {
namespace {

// giflib output callback: UserData is the QByteArray passed to EGifOpen, and returning the full
// length tells giflib that every byte was taken.
int Append(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

QString GifError(int code) {
  const char* text = GifErrorString(code);
  return text ? QString::fromLatin1(text) : QStringLiteral("giflib error %1").arg(code);
}

}  // namespace

bool EncodeGif89a(const QImage& image, QByteArray& out, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (image.isNull()) return fail(QStringLiteral("empty image"));
  // ThresholdDither with AvoidDither asks Qt not to dither, so each pixel maps straight to a
  // palette entry.
  const QImage indexed =
      image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  const QList<QRgb> table = indexed.colorTable();
  if (table.isEmpty() || table.size() > 256) return fail(QStringLiteral("no usable palette"));

  // A GIF colour map holds a power of two of entries; the padding stays black and unused.
  int bits = 1;
  while ((1 << bits) < table.size()) ++bits;
  // A table of 5 colours gives bits 3 and an 8-entry map, and a single colour still gets 2 entries
  // because bits starts at 1.
  std::vector<GifColorType> colours(std::size_t(1) << bits, GifColorType{0, 0, 0});
  for (qsizetype i = 0; i < table.size(); ++i)
    colours[std::size_t(i)] = GifColorType{GifByteType(qRed(table[i])),
                                           GifByteType(qGreen(table[i])),
                                           GifByteType(qBlue(table[i]))};

  out.clear();
  int code = 0;
  GifFileType* gif = EGifOpen(&out, Append, &code);
  if (!gif) return fail(GifError(code));
  ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
  // The version must be chosen before the screen descriptor writes the header.
  EGifSetGifVersion(gif, true);
  bool ok = map && EGifPutScreenDesc(gif, indexed.width(), indexed.height(), 8, 0, map) ==
                       GIF_OK;
  ok = ok && EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) ==
                 GIF_OK;
  // Each scan line is copied into a buffer exactly as wide as the image, because giflib's line
  // writer takes a writable pixel pointer.
  std::vector<GifPixelType> row(std::size_t(indexed.width()));
  for (int y = 0; ok && y < indexed.height(); ++y) {
    const uchar* line = indexed.constScanLine(y);
    row.assign(line, line + indexed.width());
    ok = EGifPutLine(gif, row.data(), indexed.width()) == GIF_OK;
  }
  // The write error is read before closing because EGifCloseFile frees the gif structure.
  const int writeError = ok ? 0 : gif->Error;
  // A close failure replaces the code only when writing had succeeded; after a write failure, the
  // earlier error is the one reported.
  if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
    ok = false;
  } else if (!ok) {
    code = writeError;
  }
  GifFreeMapObject(map);
  if (!ok) return fail(GifError(code));
  return true;
}

}  // namespace previews
