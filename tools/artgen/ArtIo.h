#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace artgen {

// Reports a failure on stderr. Always false, so callers can write `return fail(...)`.
bool fail(const QString& what);

// Creates a directory and its parents; false with a message when that is impossible.
bool ensureDir(const QString& dir);

// Writes an image through Qt's writer. quality and compression follow QImageWriter (-1: default).
bool writeImage(const QImage& image, const QString& path, const QByteArray& format,
                int quality = -1, int compression = -1);

// Writes raw bytes atomically, so an interrupted build never leaves half a file behind.
bool writeBytes(const QByteArray& bytes, const QString& path);

}  // namespace artgen
