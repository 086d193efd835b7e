#pragma once

#include <QByteArray>
#include <QImage>

namespace artgen {

// Encodes an image as a single-frame GIF89a file with LZW-compressed data. A picture of up to
// 256 colours keeps them exactly; one with more is mapped onto a fixed 252-colour palette.
QByteArray encodeGif(const QImage& image);

}  // namespace artgen
