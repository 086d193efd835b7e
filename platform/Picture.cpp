// Picture decoding through QImageReader, with a reduced decode for large photos.
#include "platform/Picture.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The board (240 x 320) is the largest drawing of a picture; the 144 x 192 preview is smaller.
constexpr int kBoardWidth = 240;
constexpr int kBoardHeight = 320;

// The JPEG decoder can shrink a picture to M/8 of its size inside the inverse DCT. At 1/8
// each pixel is the average of an 8 x 8 block, and the decode costs little beyond reading the
// file. Smoothed down to the board from at least half as big again, those averages draw the
// board and preview within a level of the whole picture smoothed down; nearer the board's own
// size the blocks' edges show on fine detail. Larger steps keep detail sharp instead of
// averaging it, which can look different from the whole picture smoothed down, so they are
// left to the reader below.
constexpr int kDecoderEighths = 8;
constexpr double kEighthMargin = 1.5;

// Otherwise the reader picks the decoder's step and smooths its output down to at least twice
// the board in each direction.
constexpr double kSmoothedWidth = 2.0 * kBoardWidth;
constexpr double kSmoothedHeight = 2.0 * kBoardHeight;

// The size to ask the reader for, or an invalid size to decode the whole picture.
QSize ReducedDecodeSize(const QSize& fileSize) {
    // Rounded down, as the decoder's own size is rounded up: Qt then picks 1/8 itself and
    // has at most one pixel to scale away.
    const QSize eighth(fileSize.width() / kDecoderEighths, fileSize.height() / kDecoderEighths);
    if (eighth.width() >= kEighthMargin * kBoardWidth &&
        eighth.height() >= kEighthMargin * kBoardHeight) {
        return eighth;
    }
    const double factor =
        std::max(kSmoothedWidth / fileSize.width(), kSmoothedHeight / fileSize.height());
    if (factor >= 1.0) return QSize();
    return QSize(static_cast<int>(std::ceil(fileSize.width() * factor)),
                 static_cast<int>(std::ceil(fileSize.height() * factor)));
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
