#include "tools/artgen/AssetCheck.h"

#include <QFile>
#include <QImageReader>
#include <cmath>
#include <cstdlib>

#include "tools/artgen/ArtIo.h"
#include "tools/artgen/CursorArt.h"
#include "tools/artgen/WavFile.h"

namespace artgen {
namespace {

double meanChannelError(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double total = 0.0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            total +=
                std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                std::abs(qBlue(p[col]) - qBlue(q[col])) + std::abs(qAlpha(p[col]) - qAlpha(q[col]));
        }
    }
    return total / (4.0 * x.width() * x.height());
}

bool hasTransparentEntry(const QImage& image) {
    for (QRgb colour : image.colorTable()) {
        if (qAlpha(colour) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool checkImage(const QString& path, const QImage& drawn, const ImageExpectation& expect) {
    QImageReader reader(path);
    if (reader.format() != expect.format) {
        return fail(QStringLiteral("%1 reads as '%2', not '%3'")
                        .arg(path, QString::fromLatin1(reader.format()),
                             QString::fromLatin1(expect.format)));
    }
    if (reader.size() != drawn.size()) {
        return fail(QStringLiteral("%1 has the wrong size").arg(path));
    }
    const QImage image = reader.read();
    if (image.isNull() || image.size() != drawn.size()) {
        return fail(QStringLiteral("%1 does not decode: %2").arg(path, reader.errorString()));
    }
    if (expect.maxColors > 0 &&
        (image.format() != QImage::Format_Indexed8 || image.colorCount() > expect.maxColors)) {
        return fail(QStringLiteral("%1 is not a palette image of at most %2 colours")
                        .arg(path)
                        .arg(expect.maxColors));
    }
    if (expect.opaque && image.hasAlphaChannel()) {
        return fail(QStringLiteral("%1 has an alpha channel").arg(path));
    }
    const double error = meanChannelError(image, drawn);
    if (error > expect.maxMeanError) {
        return fail(
            QStringLiteral("%1 differs from the drawing (mean error %2)").arg(path).arg(error));
    }
    return true;
}

bool checkCursor(const QString& path, bool fingertipOnHotSpot) {
    const QImage image(path);
    if (image.size() != QSize(kCursorSize, kCursorSize) || !hasTransparentEntry(image)) {
        return fail(QStringLiteral("%1 has no transparent palette entry").arg(path));
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int last = kCursorSize - 1;
    bool edgeClear = true;
    for (int i = 0; i < kCursorSize; ++i) {
        edgeClear = edgeClear && qAlpha(argb.pixel(i, 0)) == 0 && qAlpha(argb.pixel(0, i)) == 0 &&
                    qAlpha(argb.pixel(i, last)) == 0 && qAlpha(argb.pixel(last, i)) == 0;
    }
    if (!edgeClear) {
        return fail(QStringLiteral("%1 runs into the edge of its frame").arg(path));
    }
    const QPoint hot = kCursorHotSpot;
    if (fingertipOnHotSpot) {
        const bool tipOnSpot = qAlpha(argb.pixel(hot)) == 255 &&
                               qAlpha(argb.pixel(hot.x() - 2, hot.y())) == 0 &&
                               qAlpha(argb.pixel(hot.x() + 2, hot.y())) == 0;
        if (!tipOnSpot) {
            return fail(QStringLiteral("%1: the fingertip is not at (%2, %3)")
                            .arg(path)
                            .arg(hot.x())
                            .arg(hot.y()));
        }
    }
    return true;
}

bool checkSound(const QString& path, double minSeconds, double maxSeconds) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot read back %1").arg(path));
    }
    const std::optional<PcmSound> sound = decodeWav(file.readAll());
    if (!sound || sound->samples.empty()) {
        return fail(QStringLiteral("%1 is not a 16-bit mono PCM WAV file").arg(path));
    }
    const double seconds = static_cast<double>(sound->samples.size()) / sound->sampleRate;
    if (seconds < minSeconds || seconds > maxSeconds) {
        return fail(QStringLiteral("%1 lasts %2 s").arg(path).arg(seconds));
    }
    int peak = 0;
    for (int16_t s : sound->samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // Quiet ends keep playback free of clicks; the peak shows it is audible and not clipped.
    constexpr int kQuietEnd = 64;
    if (std::abs(sound->samples.front()) > kQuietEnd ||
        std::abs(sound->samples.back()) > kQuietEnd || peak < 8000 || peak >= 32767) {
        return fail(QStringLiteral("%1 has a bad level (peak %2)").arg(path).arg(peak));
    }
    return true;
}

}  // namespace artgen
