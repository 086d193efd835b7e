// Picture decoding through QImageReader, with a reduced decode for large photos.
#include "platform/Picture.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The board (240 x 320) is the largest drawing of a picture; the 144 x 192 preview is smaller.
// A decode at least this big in each direction is only ever shrunk when drawn, with smoothing,
// so the board and preview come out as from the whole picture.
constexpr int kNeededWidth = 240;
constexpr int kNeededHeight = 320;

// The JPEG decoder can shrink a picture to M/8 of its size (M = 1..8) inside the inverse DCT,
// where the small sizes cost little beyond reading the file. At 1/8 each pixel is close to the
// average of an 8 x 8 block, which is what smoothing to the board makes of it anyway.
constexpr int kDecoderEighths = 8;

// The smallest decode of M/8 that still covers the board, or an invalid size when only the
// whole picture does. The size is rounded down as the decoder's own is rounded up: Qt then
// picks the same M and has at most one pixel to scale away, instead of a second decoder step
// and a smoothing pass over a picture twice as large.
QSize ReducedDecodeSize(const QSize& fileSize) {
    for (int eighths = 1; eighths < kDecoderEighths; ++eighths) {
        const qint64 width = static_cast<qint64>(fileSize.width()) * eighths / kDecoderEighths;
        const qint64 height = static_cast<qint64>(fileSize.height()) * eighths / kDecoderEighths;
        if (width >= kNeededWidth && height >= kNeededHeight) {
            return QSize(static_cast<int>(width), static_cast<int>(height));
        }
    }
    return QSize();
}

// A picture decoded whole must fit the allocation limit. One that the decoder can shrink
// while decoding (JPEG) may be larger, up to what any real camera makes; beyond that the
// header is damaged or hostile.
constexpr qint64 kMaxScalablePixels = qint64(1) << 28;

bool ClaimTooLarge(const QSize& size, bool scalable) {
    const qint64 pixels = static_cast<qint64>(size.width()) * size.height();
    if (scalable) return pixels > kMaxScalablePixels;
    return pixels * 4 > static_cast<qint64>(Picture::kAllocationLimitMb) * 1024 * 1024;
}

}  // namespace

bool Picture::load(const QString& path) {
    release();
    QImageReader::setAllocationLimit(kAllocationLimitMb);
    QImageReader reader(path);
    // The recorded size is the file's own, unrotated, as the pixels are stored.
    reader.setAutoTransform(false);

    QSize fileSize = reader.size();
    if (fileSize.isValid()) {
        const bool scalable = reader.supportsOption(QImageIOHandler::ScaledSize);
        // A header that claims more than we would ever decode is refused before any decoding.
        if (fileSize.isEmpty() || ClaimTooLarge(fileSize, scalable)) {
            return false;
        }
        if (scalable) {
            const QSize reduced = ReducedDecodeSize(fileSize);
            if (reduced.isValid()) reader.setScaledSize(reduced);
        }
    }

    QImage image = reader.read();
    if (image.isNull()) {
        return false;
    }
    if (!fileSize.isValid()) {
        fileSize = image.size();
    }
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format) {
        image.convertTo(format);
    }
    m_image = std::move(image);
    m_width = fileSize.width();
    m_height = fileSize.height();
    return true;
}

void Picture::release() {
    m_image = QImage();
    m_width = 0;
    m_height = 0;
}

}  // namespace platform
