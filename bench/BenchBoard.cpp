#include "BenchBoard.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cstdint>

#include "DetailedPhoto.h"

namespace bench {

namespace {

QString Write(const QString& name, const QImage& image, const char* format) {
    const QString path = BenchDir().filePath(name);
    QImageWriter writer(path, format);
    writer.setQuality(90);
    if (!writer.write(image)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

}  // namespace

BenchBoard::BenchBoard() { renderer.setHintColor(platform::makeColor(255, 255, 0)); }

void BenchBoard::dealPicture(const QString& path, int rows, int columns, bool solvableOnly) {
    platform::Picture picture;
    if (!picture.load(path)) {
        qFatal("cannot load %s", qPrintable(path));
    }
    renderer.setPicture(std::move(picture));
    renderer.cutTiles(rows, columns);
    arrangement = game::dealTiles(rows, columns, solvableOnly, random);
    renderer.drawArrangement(arrangement);
}

const QTemporaryDir& BenchDir() {
    static const QTemporaryDir dir;
    return dir;
}

const QString& BoardSizePicture() {
    static const QString path = Write(QStringLiteral("board.bmp"), GrainyGradient(240, 320), "bmp");
    return path;
}

const QString& PhotoPicture() {
    static const QString path =
        Write(QStringLiteral("photo.jpg"), GrainyGradient(6000, 4000), "jpeg");
    return path;
}

long long ResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
        }
    }
    return 0;
}

}  // namespace bench
