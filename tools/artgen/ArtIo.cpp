#include "tools/artgen/ArtIo.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>

namespace artgen {

bool fail(const QString& what) {
    std::fprintf(stderr, "tessarin-artgen: %s\n", qUtf8Printable(what));
    return false;
}

bool ensureDir(const QString& dir) {
    if (QDir().mkpath(dir)) {
        return true;
    }
    return fail(QStringLiteral("cannot create directory %1").arg(dir));
}

bool writeImage(const QImage& image, const QString& path, const QByteArray& format, int quality,
                int compression) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) {
        writer.setQuality(quality);
    }
    if (compression >= 0) {
        writer.setCompression(compression);
    }
    if (writer.write(image)) {
        return writeBytes(buffer.data(), path);
    }
    return fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

bool writeBytes(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
    return true;
}

}  // namespace artgen
