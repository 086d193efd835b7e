// Writes the fuzzers' seed corpus: a few tiny inputs of every kind each reader meets, made here
// so that nothing in the corpus comes from elsewhere. Usage: fuzz_seeds <tests/data/fuzz>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <cstdio>
#include <iterator>

#include "fuzz/FuzzBodies.h"
#include "tests/platform/PictureFixtures.h"
#include "tests/platform/WavFixtures.h"

namespace {

bool writeFile(const QString& dir, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(dir);
    QFile file(dir + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

QImage smallImage(QImage::Format format) {
    QImage image(8, 6, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgba(x * 32, y * 40, (x ^ y) * 30, x == 0 ? 0x40 : 0xFF));
        }
    }
    return image.convertToFormat(format);
}

QByteArray encodeImage(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString pictures = root + QStringLiteral("/picture");
    bool ok = true;

    // Every format the image plugins read, the ones the game refuses too: each name's suffix
    // says whether it must load.
    struct PictureSeed {
        const char* name;
        const char* format;
        QImage::Format pixels;
    };
    const PictureSeed seeds[] = {
        {"rgb.bmp", "bmp", QImage::Format_RGB32},
        {"indexed.bmp", "bmp", QImage::Format_Indexed8},
        {"alpha.png", "png", QImage::Format_ARGB32},
        {"grey.png", "png", QImage::Format_Grayscale8},
        {"alpha.tif", "tiff", QImage::Format_ARGB32},
        {"alpha.webp", "webp", QImage::Format_ARGB32},
        {"rgb.ppm", "ppm", QImage::Format_RGB32},
        {"mono.pbm", "pbm", QImage::Format_Mono},
        {"small.xpm", "xpm", QImage::Format_Indexed8},
        {"mono.xbm", "xbm", QImage::Format_Mono},
        {"small.ico", "ico", QImage::Format_ARGB32},
        {"mono.wbmp", "wbmp", QImage::Format_Mono},
        {"small.icns", "icns", QImage::Format_ARGB32},
    };
    for (const PictureSeed& s : seeds) {
        const QByteArray bytes = encodeImage(smallImage(s.pixels), s.format);
        if (bytes.isEmpty()) {
            std::fprintf(stderr, "no writer for %s; seed left out\n", s.format);
            continue;
        }
        ok &= writeFile(pictures, QString::fromLatin1(s.name), bytes);
    }
    const QImage photo = smallImage(QImage::Format_RGB32);
    ok &= writeFile(pictures, "baseline.jpg", platform_test::EncodeJpeg(photo, false));
    ok &= writeFile(pictures, "progressive.jpg", platform_test::EncodeJpeg(photo, true));
    ok &= writeFile(pictures, "claims-16384.jpg", platform_test::JpegClaiming(16384, 16384, true));
    // The smallest GIF: one pixel from a two-colour table, after a graphic control block.
    ok &= writeFile(pictures, "pixel.gif",
                    QByteArray::fromHex("47494638396101000100800000000000ffffff21f904010000"
                                        "00002c00000000010001000002024401003b"));
    // A targa (2 x 2, 24 bits, with the footer its reader wants) has no signature: refused.
    QByteArray tga = QByteArray::fromHex("000002000000000000000000020002001800");
    tga += QByteArray::fromHex("0000ffff00ff00ff00ffffff");
    tga += QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 18);
    ok &= writeFile(pictures, "small.tga", tga);

    const QString wavs = root + QStringLiteral("/wav");
    const platform_test::WavFormat formats[] = {{1, 1, 8000, 8},   {1, 2, 44100, 16},
                                                {3, 2, 48000, 32}, {1, 6, 11025, 16},
                                                {6, 1, 8000, 8},   {7, 1, 8000, 8}};
    const char* formatNames[] = {"pcm8-mono", "pcm16-stereo", "float-stereo",
                                 "pcm16-six", "alaw",         "mulaw"};
    for (std::size_t i = 0; i < std::size(formats); ++i) {
        ok &= writeFile(wavs, QString::fromLatin1(formatNames[i]) + ".wav",
                        platform_test::MakeWav(formats[i], 0.01));
    }

    const QString inis = root + QStringLiteral("/settings");
    ok &= writeFile(inis, "every-key.ini",
                    "[Basic]\nLevel=4\nCustomLineNum=5\nCustomRowNum=6\nShowNum=1\nNumColor=3\n"
                    "EnableSound=0\nCheckAchievable=1\nRunTimes=12\nPicPath=/home/me/图片/海.jpg\n"
                    "[Colors]\nCustomNumColor=16711935\n"
                    "[Sounds]\nMove=/snd/move.wav\nClick=/snd/click.wav\nFinish=/snd/finish.wav\n");
    ok &= writeFile(inis, "odd-shapes.ini",
                    "\xEF\xBB\xBF; comment\r\n[basic]\r\n  level = -2147483649 \r\nlevel=3\r\n"
                    "[Sounds\nMove\n=x\n[]\n# tail comment\n");
    // Records.ini goes through the same target: records of every kind of level, and damage.
    ok &= writeFile(inis, "records-levels.ini",
                    "[Level0]\nFinished=12\nBestTime=41\nBestTimeDate=2026-11-30\nFewestSteps=22\n"
                    "FewestStepsDate=2026-12-01\n[Level3]\nFinished=1\nBestTime=3605\n"
                    "BestTimeDate=2026-12-02\nFewestSteps=1210\nFewestStepsDate=2026-12-02\n"
                    "[Custom3x3]\nFinished=2\nBestTime=75\nBestTimeDate=2025-01-09\n"
                    "FewestSteps=30\nFewestStepsDate=2025-01-09\n[Custom10x8]\nFinished=1\n");
    ok &= writeFile(
        inis, "records-damaged.ini",
        "\xEF\xBB\xBF[level1]\r\nFinished=\"3\"\r\nBestTime=-5\r\nBestTimeDate=2026-02-30\r\n"
        "FewestSteps=2147483648\r\nFewestStepsDate=2026-12-1\r\n[Custom2x9]\r\nFinished=1\r\n"
        "[Custom4x4]\rFinished=0\rBestTime=9\rBestTimeDate=2026-12-03\r");
    return ok ? 0 : 1;
}
