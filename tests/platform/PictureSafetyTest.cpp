// Pictures from hostile places and with hostile headers: only regular files are read, and no
// claim makes a load take more than the memory budget, while real photos still load.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QProcess>

#include "platform/Picture.h"
#include "tests/platform/PictureFixtures.h"
#include "tests/platform/TempFiles.h"

using namespace platform;
using platform_test::JpegClaiming;
using platform_test::Sampling;

namespace {

QByteArray Encode(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

class PictureSafetyTest : public platform_test::TempDirTest {};

TEST_F(PictureSafetyTest, OnlyRegularFilesAreReadAndLinksAreFollowed) {
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    platform_test::WriteBytes(path("real.bmp"), Encode(image, "bmp"));
    ASSERT_TRUE(QFile::link(path("real.bmp"), path("link.bmp")));
    Picture picture;
    ASSERT_TRUE(picture.load(path("link.bmp")));
    EXPECT_EQ(picture.width(), 30);
    EXPECT_EQ(picture.height(), 40);

    for (const auto& other : platform_test::NotRegularFiles()) {
        const QString p = path(QString::fromLatin1(other.kind) + ".jpg");
        ASSERT_TRUE(other.make(p)) << other.kind;
        // The previous picture goes, as with any file that cannot be read.
        EXPECT_FALSE(picture.load(p)) << other.kind;
        EXPECT_TRUE(picture.isNull()) << other.kind;
        EXPECT_EQ(picture.width(), 0) << other.kind;
    }
}

TEST_F(PictureSafetyTest, ContentDecidesTheFormatAndOnlyPictureFormatsAreDecoded) {
    QImage image(12, 10, QImage::Format_ARGB32);
    image.fill(qRgba(200, 40, 90, 255));
    struct Case {
        const char* format;
        bool loads;
    };
    const Case cases[] = {{"bmp", true},  {"jpeg", true},  {"tiff", true}, {"png", true},
                          {"webp", true}, {"ppm", false},  {"xpm", false}, {"xbm", false},
                          {"ico", false}, {"icns", false}, {"wbmp", false}};
    for (const Case& c : cases) {
        const QByteArray bytes = Encode(image, c.format);
        ASSERT_FALSE(bytes.isEmpty()) << c.format;
        // Under a name that says otherwise: what the file holds is what counts.
        const QString misnamed = path(QStringLiteral("%1.gif").arg(c.format));
        platform_test::WriteBytes(misnamed, bytes);
        Picture picture;
        EXPECT_EQ(picture.load(misnamed), c.loads) << c.format;
        EXPECT_EQ(picture.width(), c.loads ? 12 : 0) << c.format;
    }
}

TEST(PictureBudgetTest, JpegClaimsLoadWhenTheirDecodeFitsAndFailCleanlyOtherwise) {
    struct Case {
        const char* what;
        int width;
        int height;
        bool progressive;
        Sampling sampling;
        bool loads;
        int commentsBeforeFrame = 0;
    };
    const Case cases[] = {
        // What cameras make: a progressive decode keeps 72 MB (4:2:0) or 96 MB (4:2:2) of
        // coefficients; a sequential one only a few rows.
        {"24 MP progressive 4:2:0", 6000, 4000, true, Sampling::S420, true},
        {"24 MP progressive 4:2:2", 6000, 4000, true, Sampling::S422, true},
        {"24 MP baseline 4:4:4", 6000, 4000, false, Sampling::S444, true},
        {"4 kB claiming 16384 x 16384 progressive", 16384, 16384, true, Sampling::S420, false},
        {"24 MP progressive 4:4:4 (137 MiB of coefficients)", 6000, 4000, true, Sampling::S444,
         false},
        {"65535 x 65535 progressive", 65535, 65535, true, Sampling::S420, false},
        {"65535 x 65535 baseline", 65535, 65535, false, Sampling::S420, false},
        // Further from the start than the frame header is looked for: nothing would bound the
        // decode, so it is not decoded.
        {"16384 x 16384 progressive behind 5000 comments", 16384, 16384, true, Sampling::S420,
         false, 5000},
    };
    for (const Case& c : cases) {
        QByteArray jpeg = JpegClaiming(c.width, c.height, c.progressive, c.sampling);
        ASSERT_FALSE(jpeg.isEmpty()) << c.what;
        jpeg.insert(2, QByteArrayLiteral("\xFF\xFE\x00\x02").repeated(c.commentsBeforeFrame));
        Picture picture;
        EXPECT_EQ(picture.loadFromBytes(jpeg), c.loads) << c.what;
        EXPECT_EQ(picture.width(), c.loads ? c.width : 0) << c.what;
        EXPECT_EQ(picture.height(), c.loads ? c.height : 0) << c.what;
        // Whatever the decode, what is kept is board-sized, never the claimed size.
        EXPECT_LE(picture.image().width(), 2 * 480) << c.what;
    }
}

TEST_F(PictureSafetyTest, CraftedProgressiveHeaderFailsFromAFileUnderAnyName) {
    const QByteArray crafted = JpegClaiming(16384, 16384, true);
    EXPECT_LT(crafted.size(), 10 * 1024);
    for (const char* name : {"crafted.jpg", "crafted.bmp", "crafted"}) {
        platform_test::WriteBytes(path(name), crafted);
        Picture picture;
        EXPECT_FALSE(picture.load(path(name))) << name;
    }
}

// The variable's line in an environment list, empty when it has none.
QByteArray VariableLine(const QList<QByteArray>& environment, const QByteArray& name) {
    for (const QByteArray& line : environment) {
        if (line.startsWith(name + '=')) return line;
    }
    return {};
}

// As a child process the program starts sees it.
QByteArray ChildEnvironmentLine(const QByteArray& name) {
    QProcess child;
    child.start(QStringLiteral("env"), {});
    if (!child.waitForFinished(10000)) return "env did not run";
    return VariableLine(child.readAllStandardOutput().split('\n'), name);
}

// As this process was started with it: /proc keeps the environment a process was given,
// whatever it set since, so what any earlier load did shows too.
QByteArray StartingEnvironmentLine(const QByteArray& name) {
    QFile given(QStringLiteral("/proc/self/environ"));
    if (!given.open(QIODevice::ReadOnly)) return "no /proc";
    return VariableLine(given.readAll().split('\0'), name);
}

// The decoder's memory is bounded without the process environment: what the game starts (the
// copy restarted after a reset, a browser opened from the About box) inherits it unchanged.
TEST_F(PictureSafetyTest, LoadingLeavesTheEnvironmentOfChildProcessesAlone) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    Picture picture;
    EXPECT_TRUE(picture.loadFromBytes(platform_test::EncodeJpeg(image, true)));
    EXPECT_FALSE(picture.loadFromBytes(JpegClaiming(16384, 16384, true)));
    EXPECT_EQ(ChildEnvironmentLine("JPEGMEM").toStdString(),
              StartingEnvironmentLine("JPEGMEM").toStdString());
}

// An 8-bit run-length BMP of the given size whose only code ends the bitmap: a few dozen
// bytes that decode to width x height palette indices, all of the first colour.
QByteArray RunLengthBmp(int width, int height) {
    QByteArray bmp;
    const auto put = [&bmp](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp.append(static_cast<char>(value >> (8 * i)));
    };
    const QByteArray data = QByteArray::fromHex("0001");
    bmp += "BM";
    put(14 + 40 + 8 + data.size(), 4);
    put(0, 4);
    put(14 + 40 + 8, 4);
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);  // planes
    put(8, 2);  // bits per pixel
    put(1, 4);  // run-length, 8 bits
    put(data.size(), 4);
    put(2835, 4);
    put(2835, 4);
    put(2, 4);  // colours used
    put(0, 4);
    put(0x00336699, 4);
    put(0x00FFFFFF, 4);
    return bmp + data;
}

TEST(PictureBudgetTest, DecodeAndConversionTogetherStayWithinTheBudget) {
    const auto greyPng = [](int width, int height) {
        QImage grey(width, height, QImage::Format_Grayscale8);
        grey.fill(0x80);
        return Encode(grey, "png", 80);
    };
    QImage colour(6000, 6000, QImage::Format_RGB32);
    colour.fill(qRgb(10, 120, 200));
    struct Case {
        const char* what;
        QByteArray bytes;
        int width;
        bool loads;
    };
    const Case cases[] = {
        // 144 MB whole, but a colour PNG shrinks row by row while it decodes.
        {"colour PNG 6000 x 6000", Encode(colour, "png", 80), 6000, true},
        // 16 MB of samples and a 64 MB drawing copy.
        {"run-length BMP 4000 x 4000", RunLengthBmp(4000, 4000), 4000, true},
        {"grey PNG 4000 x 4000", greyPng(4000, 4000), 4000, true},
        // 29 MB of samples would fit, but not beside the 116 MB drawing copy; nor may the PNG
        // reader be asked for a smaller size, which it makes from a full-size colour copy.
        {"run-length BMP 5800 x 5000", RunLengthBmp(5800, 5000), 0, false},
        {"grey PNG 5800 x 5000", greyPng(5800, 5000), 0, false},
        // 144 MB at four bytes a pixel: refused from the header alone.
        {"run-length BMP 6000 x 6000", RunLengthBmp(6000, 6000), 0, false},
    };
    for (const Case& c : cases) {
        Picture picture;
        EXPECT_EQ(picture.loadFromBytes(c.bytes), c.loads) << c.what;
        EXPECT_EQ(picture.width(), c.width) << c.what;
        if (c.loads) {
            // Decoded whole, or reduced while decoding, in the drawing format.
            EXPECT_EQ(picture.image().width(), c.width > 4000 ? 640 : c.width) << c.what;
            EXPECT_EQ(picture.image().format(), QImage::Format_RGB32) << c.what;
        }
    }
}

}  // namespace
