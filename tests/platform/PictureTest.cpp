// Picture loading: the size a large JPEG is decoded at, and that the board and preview drawn
// from that reduced decode look like the whole picture drawn the same way.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cmath>
#include <cstdint>

#include "platform/Picture.h"
#include "tests/platform/TempFiles.h"

using namespace platform;

namespace {

constexpr QSize kBoard(240, 320);
constexpr QSize kPreview(144, 192);

// Fine stripes, rings and grain: detail that a decode too small, or out of proportion,
// would smear or alias.
QImage Detailed(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t noise = 88172645u;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int grain = static_cast<int>(noise % 21) - 10;
            const int stripes = ((x + y) / 3) % 2 ? 60 : -60;
            const double d = std::hypot(x - width * 0.4, y - height * 0.6) / 40.0;
            const int rings = std::sin(d * d) > 0 ? 40 : -40;
            const int r = 128 + (x < width / 2 ? stripes : rings) + grain;
            const int g = 100 + y * 100 / height + rings / 2 + grain;
            const int b = 90 + x * 120 / width - stripes / 2 + grain;
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

class PictureTest : public platform_test::TempDirTest {
protected:
    QString write(const QImage& image, const char* format) {
        const QString file = path(QStringLiteral("picture.") + QLatin1String(format));
        QImageWriter writer(file, format);
        writer.setQuality(90);
        EXPECT_TRUE(writer.write(image)) << qPrintable(writer.errorString());
        return file;
    }
};

struct DecodeCase {
    int width, height;
    const char* format;
    QSize decoded;
};

TEST_F(PictureTest, LargeJpegsAreDecodedAtAnEighthWhenThatAmplyCoversTheBoard) {
    const DecodeCase cases[] = {
        // 1/8 of the file, rounded down, when that is at least 1.5 times the 240 x 320 board.
        {4000, 3840, "jpeg", {500, 480}},
        {2881, 3841, "jpeg", {360, 480}},  // the decoder itself would make 361 x 481
        // Otherwise at least twice the board, in proportion, as the reader smooths it.
        {3840, 2560, "jpeg", {960, 640}},  // 1/8 would only just cover the board
        {2000, 1500, "jpeg", {854, 640}},
        {1500, 2000, "jpeg", {480, 640}},
        {3001, 1000, "jpeg", {1921, 640}},
        // Pictures no larger than that are decoded whole.
        {480, 640, "jpeg", {480, 640}},
        {300, 400, "jpeg", {300, 400}},
        {200, 100, "jpeg", {200, 100}},
        {2000, 1500, "bmp", {2000, 1500}},  // a format that is always read whole
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << ' ' << c.width << 'x' << c.height);
        QImage image(c.width, c.height, QImage::Format_RGB32);
        image.fill(qRgb(90, 140, 200));
        Picture picture;
        ASSERT_TRUE(picture.load(write(image, c.format)));
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        EXPECT_EQ(picture.image().size(), c.decoded);
        EXPECT_EQ(picture.image().format(), QImage::Format_RGB32);
        EXPECT_EQ(picture.image().pixel(c.decoded.width() / 2, c.decoded.height() / 2) & 0xF0F0F0,
                  qRgb(90, 140, 200) & 0xF0F0F0);
    }
}

// The picture as the board draws it: smoothed to the size, over white.
QImage Draw(const Picture& picture, QSize size) {
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    painter.setCompositionMode(picture.hasAlpha() ? QPainter::CompositionMode_SourceOver
                                                  : QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, picture.smoothed(size));
    return surface;
}

// The same drawing from the whole decode, smoothed down as Draw smooths.
QImage DrawWhole(const QImage& whole, QSize size) {
    return whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

TEST_F(PictureTest, BoardAndPreviewFromAReducedDecodeMatchTheWholePicture) {
    // At 1/8 where it is just large enough, and reduced by the reader in either orientation:
    // at most 2 levels apart per channel on average.
    for (const QSize size : {QSize(2881, 3841), QSize(1600, 2400), QSize(2400, 1600)}) {
        SCOPED_TRACE(testing::Message() << size.width() << 'x' << size.height());
        const QString file = write(Detailed(size.width(), size.height()), "jpeg");
        Picture picture;
        ASSERT_TRUE(picture.load(file));
        ASSERT_LT(picture.image().width(), size.width());
        QImageReader reader(file);
        const QImage whole = reader.read();
        ASSERT_EQ(whole.size(), size);
        for (const QSize target : {kBoard, kPreview}) {
            EXPECT_LE(MeanDifference(Draw(picture, target), DrawWhole(whole, target)), 2.0)
                << "drawn at " << target.width() << 'x' << target.height();
        }
    }
}

}  // namespace
