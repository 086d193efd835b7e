// Picture decoding through QImageReader, with a reduced decode for large photos.
#include "platform/Picture.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The board is 240 x 320 and the preview 144 x 192; twice the board in each direction is
// enough to draw both sharply, whatever the picture's proportions.
constexpr double kNeededWidth = 480.0;
constexpr double kNeededHeight = 640.0;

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
            const double factor =
                std::max(kNeededWidth / fileSize.width(), kNeededHeight / fileSize.height());
            if (factor < 1.0) {
                reader.setScaledSize(
                    QSize(static_cast<int>(std::ceil(fileSize.width() * factor)),
                          static_cast<int>(std::ceil(fileSize.height() * factor))));
            }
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
