// Draws the program's own icon, cursors, button bitmap and sample pictures and synthesises its
// sounds, then reads every file back. Any mismatch ends with a non-zero status so the build stops.
//
// Usage: tessarin-artgen <build directory>
// Writes <dir>/generated/res/*.png, <dir>/generated/icons/*.png, <dir>/Pics/* and
// <dir>/Sounds/*.wav.

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <vector>

#include "tools/artgen/ArtIo.h"
#include "tools/artgen/AssetCheck.h"
#include "tools/artgen/ButtonArt.h"
#include "tools/artgen/CursorArt.h"
#include "tools/artgen/GifWriter.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/Pictures.h"
#include "tools/artgen/SoundSynth.h"
#include "tools/artgen/WavFile.h"

namespace {

using namespace artgen;

bool writePng(const QImage& image, const QString& path, const ImageExpectation& expect) {
    return writeImage(image, path, "png") && checkImage(path, image, expect);
}

bool makeResources(const QString& dir) {
    if (!ensureDir(dir)) {
        return false;
    }
    bool ok = true;
    for (int size : kIconSizes) {
        const QString path = dir + QStringLiteral("/icon_window_%1.png").arg(size);
        ok = writePng(drawIcon(size), path, {.format = "png", .opaque = true}) && ok;
    }
    struct CursorFile {
        const char* name;
        HandPose pose;
    };
    const CursorFile cursors[] = {{"up", HandPose::Up},
                                  {"down", HandPose::Down},
                                  {"left", HandPose::Left},
                                  {"right", HandPose::Right},
                                  {"no-move", HandPose::NoMove}};
    for (const CursorFile& cursor : cursors) {
        const QString path = dir + QStringLiteral("/cursor-%1.png").arg(QLatin1String(cursor.name));
        const bool raised = cursor.pose == HandPose::Up || cursor.pose == HandPose::NoMove;
        ok = writePng(drawCursor(cursor.pose), path,
                      {.format = "png", .maxColors = kCursorMaxColors}) &&
             checkCursor(path, raised) && ok;
    }
    ok = writePng(drawPlayButton(), dir + QStringLiteral("/play-button.png"),
                  {.format = "png", .maxColors = kPlayButtonMaxColors, .opaque = true}) &&
         ok;
    return ok;
}

// The icon theme's sizes, installed as <size>x<size>/apps/<application id>.png.
bool makeThemeIcons(const QString& dir) {
    if (!ensureDir(dir)) {
        return false;
    }
    bool ok = true;
    for (int size : kThemeIconSizes) {
        const QString path = dir + QStringLiteral("/icon_%1.png").arg(size);
        ok = writePng(drawIcon(size), path,
                      {.format = "png", .opaque = size <= kLargestPixelIcon}) &&
             ok;
    }
    return ok;
}

bool makePictures(const QString& dir) {
    if (!ensureDir(dir)) {
        return false;
    }
    bool ok = true;

    const QImage valley = drawValley();
    const QString bmp = dir + QStringLiteral("/valley.bmp");
    ok = writeImage(valley, bmp, "bmp") &&
         checkImage(bmp, valley, {.format = "bmp", .opaque = true}) && ok;

    // JPEG at quality 92 stays within a few levels of the drawing.
    const QImage reef = drawReef();
    const QString jpg = dir + QStringLiteral("/reef.jpg");
    ok = writeImage(reef, jpg, "jpeg", 92) &&
         checkImage(jpg, reef, {.format = "jpeg", .opaque = true, .maxMeanError = 3.0}) && ok;

    // Qt has no GIF writer; our own encoder must round-trip the flat-coloured mosaic exactly.
    const QImage mosaic = drawMosaic();
    const QString gif = dir + QStringLiteral("/mosaic.gif");
    ok = writeBytes(encodeGif(mosaic), gif) && checkImage(gif, mosaic, {.format = "gif"}) && ok;

    // Not 240 x 320 on purpose: the game has to stretch this one onto the board.
    const QImage spectrum = drawSpectrum();
    const QString tif = dir + QStringLiteral("/spectrum.tif");
    constexpr int kLzw = 1;
    ok = writeImage(spectrum, tif, "tiff", -1, kLzw) &&
         checkImage(tif, spectrum, {.format = "tiff", .opaque = true}) && ok;
    return ok;
}

bool makeSounds(const QString& dir) {
    struct SoundFile {
        const char* name;
        PcmSound sound;
        double minSeconds;
        double maxSeconds;
    };
    const std::vector<SoundFile> sounds = {{"MOVE.wav", synthMoveTick(), 0.040, 0.060},
                                           {"CLICK.wav", synthClickThud(), 0.060, 0.100},
                                           {"FINISH.wav", synthFinishChime(), 0.800, 1.200}};
    if (!ensureDir(dir)) {
        return false;
    }
    bool ok = true;
    for (const SoundFile& file : sounds) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(file.name);
        ok = writeBytes(encodeWav(file.sound), path) &&
             checkSound(path, file.minSeconds, file.maxSeconds) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessarin-artgen <build directory>\n");
        return 2;
    }
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    // The offscreen platform needs no display; the application object loads the image plugins.
    char platformFlag[] = "-platform";
    char platformName[] = "offscreen";
    char* qtArgv[] = {argv[0], platformFlag, platformName, nullptr};
    int qtArgc = 3;
    QGuiApplication app(qtArgc, qtArgv);

    bool ok = makeResources(root + QStringLiteral("/generated/res"));
    ok = makeThemeIcons(root + QStringLiteral("/generated/icons")) && ok;
    ok = makePictures(root + QStringLiteral("/Pics")) && ok;
    ok = makeSounds(root + QStringLiteral("/Sounds")) && ok;
    return ok ? 0 : 1;
}
