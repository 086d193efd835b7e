#include "BenchBoard.h"

#include <malloc.h>

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cstdint>

#include "DetailedPhoto.h"

namespace bench {

namespace {

QString writeFile(const QString& name, const QImage& image, const char* format) {
    const QString path = benchDir().filePath(name);
    QImageWriter writer(path, format);
    writer.setQuality(90);
    if (!writer.write(image)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

}  // namespace

BenchBoard::BenchBoard() { renderer.setNumberColor(QColor(255, 255, 0)); }

void BenchBoard::dealPicture(const QString& path, int rows, int columns, bool solvableOnly) {
    platform::Picture picture;
    if (!picture.load(path)) {
        qFatal("cannot load %s", qPrintable(path));
    }
    dealPicture(std::move(picture), rows, columns, solvableOnly);
}

void BenchBoard::dealPicture(platform::Picture picture, int rows, int columns, bool solvableOnly) {
    renderer.setPicture(std::move(picture));
    renderer.cutTiles(rows, columns);
    arrangement = game::dealTiles(rows, columns, solvableOnly, random);
    renderer.drawArrangement(arrangement);
}

const QTemporaryDir& benchDir() {
    static const QTemporaryDir dir;
    return dir;
}

const QString& boardSizePicture() {
    static const QString path =
        writeFile(QStringLiteral("board.bmp"), grainyGradient(240, 320), "bmp");
    return path;
}

const QString& photoPicture() {
    static const QString path =
        writeFile(QStringLiteral("photo.jpg"), grainyGradient(6000, 4000), "jpeg");
    return path;
}

namespace {

// A size line of /proc/self/status, in bytes.
long long statusBytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong() * 1024;
        }
    }
    return 0;
}

}  // namespace

long long residentBytes() { return statusBytes("VmRSS:"); }

long long peakResidentBytes() { return statusBytes("VmHWM:"); }

void resetPeakResident() {
    // Memory freed earlier but still held by the allocator would be reused without showing in
    // the peak: it is given back first.
    malloc_trim(0);
    // The kernel's own reset of the peak: it starts again from what is resident now.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

}  // namespace bench
