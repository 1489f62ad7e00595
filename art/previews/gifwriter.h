#pragma once
// GIF89a writing over giflib: Qt reads GIF but writes none.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace previews {

// Encodes the image as one GIF89a frame with an exact palette (the image must have at most
// 256 colours, else the palette is Qt's reduction). Same image, same bytes. False with the
// reason in *error on failure.
bool EncodeGif89a(const QImage& image, QByteArray& out, QString* error);

}  // namespace previews
