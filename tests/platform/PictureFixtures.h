#pragma once
// Pictures made on the spot: small JPEGs whose frame header claims another size or sampling.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

namespace platform_test {

// Sampling factors of the luma component; both chroma components stay at 1 x 1.
enum class Sampling : unsigned char { S420 = 0x22, S422 = 0x21, S444 = 0x11 };

inline QByteArray EncodeJpeg(const QImage& image, bool progressive, int quality = 90) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// A 64 x 64 colour JPEG, a kilobyte or two, whose frame header is then changed to claim
// width x height with the given sampling. The decoder finds the data run out and fills the
// rest, as with a damaged file, so only the memory the claim asks for decides the outcome.
inline QByteArray JpegClaiming(int width, int height, bool progressive,
                               Sampling sampling = Sampling::S420) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, (x ^ y) * 4));
    }
    QByteArray jpeg = EncodeJpeg(image, progressive);
    // Walk the segments to the frame header (SOF0 or SOF2).
    for (qsizetype i = 2; i + 12 < jpeg.size();) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        const int length =
            static_cast<unsigned char>(jpeg[i + 2]) << 8 | static_cast<unsigned char>(jpeg[i + 3]);
        if (marker == 0xC0 || marker == 0xC2) {
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height & 0xFF);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width & 0xFF);
            jpeg[i + 11] = static_cast<char>(sampling);
            return jpeg;
        }
        i += 2 + length;
    }
    return {};
}

}  // namespace platform_test
