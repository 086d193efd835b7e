#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace artgen {

struct ImageExpectation {
    QByteArray format;          // what the reader must recognise: "png", "bmp", "jpeg", ...
    int maxColors = 0;          // > 0: must read back as a palette image with no more colours
    bool opaque = false;        // must read back without an alpha channel
    double maxMeanError = 0.0;  // mean difference per channel allowed (0: lossless)
};

// Reads a written picture back and compares it with the one that was drawn.
bool checkImage(const QString& path, const QImage& drawn, const ImageExpectation& expect);

// Rules only a hand cursor has: a transparent palette entry and background, the picture clear
// of the frame's edges, and, for the raised hand, its fingertip exactly on the hot spot.
bool checkCursor(const QString& path, bool fingertipOnHotSpot);

// Reads a written WAV back: 16-bit mono PCM, the expected length, silent ends, no clipping.
bool checkSound(const QString& path, double minSeconds, double maxSeconds);

}  // namespace artgen
