// The reduced copies' file format and folder.
//
// An entry is, in little-endian order: the mark "TESSCOPY"; the format's version; the length of
// the key block; the key block (file size, modification and status-change times in ns, device,
// inode, the device pixel ratio's bits, the sizes, the path in UTF-8, and what made the copy);
// the file's own width and height and whether the picture has alpha; each image's pixels, rows
// of 32-bit pixels in the drawing format; and a CRC-32 of everything before it.
#include "platform/PictureCache.h"

#include <zlib.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstdio>

#include "platform/DataPaths.h"
#include "platform/Version.h"

namespace platform {
namespace {

constexpr char kMark[] = "TESSCOPY";
// Made again whenever the decode or the smoothing of pictures changes what a full load draws.
constexpr quint32 kFormatVersion = 1;
constexpr char kEntrySuffix[] = ".picture";
constexpr int kMaxImages = 4;
constexpr int kMaxSide = 16384;
// The file's own size is only recorded; a real picture stays far below this.
constexpr qint64 kMaxRecordedPixels = qint64(1) << 31;

// The program and toolkit that made a copy: either may smooth or decode differently.
QByteArray madeBy() { return QByteArrayLiteral(TESSARIN_VERSION " Qt ") + qVersion(); }

template <typename T>
void put(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

void putBytes(QByteArray& out, const QByteArray& bytes) {
    put<quint32>(out, static_cast<quint32>(bytes.size()));
    out.append(bytes);
}

bool sizesAreSane(const std::vector<QSize>& sizes) {
    if (sizes.empty() || sizes.size() > kMaxImages) return false;
    return std::all_of(sizes.begin(), sizes.end(), [](const QSize& size) {
        return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide &&
               size.height() <= kMaxSide;
    });
}

qint64 pixelBytes(const std::vector<QSize>& sizes) {
    qint64 bytes = 0;
    for (const QSize& size : sizes) bytes += qint64(size.width()) * size.height() * 4;
    return bytes;
}

// Everything before the picture's own size: the same bytes for the same key.
QByteArray keyHeader(const PictureCopyKey& key) {
    QByteArray block;
    put<qint64>(block, key.stamp.size);
    put<qint64>(block, key.stamp.modifiedNs);
    put<qint64>(block, key.stamp.changedNs);
    put<quint64>(block, key.stamp.device);
    put<quint64>(block, key.stamp.inode);
    put<quint64>(block, std::bit_cast<quint64>(static_cast<double>(key.ratio)));
    put<quint32>(block, static_cast<quint32>(key.sizes.size()));
    for (const QSize& size : key.sizes) {
        put<qint32>(block, size.width());
        put<qint32>(block, size.height());
    }
    putBytes(block, key.path.toUtf8());
    putBytes(block, madeBy());

    QByteArray header(kMark, sizeof kMark - 1);
    put<quint32>(header, kFormatVersion);
    put<quint32>(header, static_cast<quint32>(block.size()));
    return header + block;
}

constexpr qint64 kPictureFieldsBytes = 12;  // width, height, alpha
constexpr qint64 kChecksumBytes = 4;

// What an entry for this key must measure; nothing for a key no copy is made for.
std::optional<qint64> entryBytes(const PictureCopyKey& key, qint64 headerBytes) {
    if (!sizesAreSane(key.sizes)) return std::nullopt;
    const qint64 bytes = headerBytes + kPictureFieldsBytes + pixelBytes(key.sizes) + kChecksumBytes;
    if (bytes > PictureCache::kMaxBytes) return std::nullopt;
    return bytes;
}

quint32 crc32Of(quint32 crc, const void* data, qint64 bytes) {
    return static_cast<quint32>(
        ::crc32(crc, static_cast<const Bytef*>(data), static_cast<uInt>(bytes)));
}

// The copy's bytes; nothing when the picture is not prepared for the key's sizes or the copy
// would pass kMaxBytes.
std::optional<QByteArray> encodePictureCopy(const PictureCopyKey& key, const Picture& picture) {
    QByteArray bytes = keyHeader(key);
    const std::optional<qint64> total = entryBytes(key, bytes.size());
    const std::vector<QImage>& images = picture.prepared();
    if (!total || picture.isNull() || images.size() != key.sizes.size()) return std::nullopt;
    const QImage::Format format = picture.image().format();
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i].size() != key.sizes[i] || images[i].format() != format) return std::nullopt;
    }
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        return std::nullopt;
    }
    bytes.reserve(*total);
    put<qint32>(bytes, picture.width());
    put<qint32>(bytes, picture.height());
    put<quint32>(bytes, picture.hasAlpha() ? 1 : 0);
    for (const QImage& image : images) {
        const qsizetype row = qsizetype(image.width()) * 4;
        for (int y = 0; y < image.height(); ++y) {
            bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
        }
    }
    put<quint32>(bytes, crc32Of(::crc32(0, nullptr, 0), bytes.constData(), bytes.size()));
    return bytes;
}

// The picture read back from a device holding a copy's bytes, when they are whole and for this key.
std::optional<Picture> decodePictureCopy(QIODevice& device, const PictureCopyKey& key) {
    const QByteArray header = keyHeader(key);
    const std::optional<qint64> total = entryBytes(key, header.size());
    // The length comes first: nothing is read or allocated for an entry of any other size.
    if (!total || device.isSequential() || device.size() != *total) return std::nullopt;
    if (device.read(header.size()) != header) return std::nullopt;
    quint32 crc = crc32Of(::crc32(0, nullptr, 0), header.constData(), header.size());

    const QByteArray fields = device.read(kPictureFieldsBytes);
    if (fields.size() != kPictureFieldsBytes) return std::nullopt;
    crc = crc32Of(crc, fields.constData(), fields.size());
    const qint32 width = qFromLittleEndian<qint32>(fields.constData());
    const qint32 height = qFromLittleEndian<qint32>(fields.constData() + 4);
    const quint32 alpha = qFromLittleEndian<quint32>(fields.constData() + 8);
    if (width <= 0 || height <= 0 || qint64(width) * height > kMaxRecordedPixels || alpha > 1) {
        return std::nullopt;
    }
    const QImage::Format format =
        alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;

    std::vector<QImage> images;
    for (const QSize& size : key.sizes) {
        // Rows of 32-bit pixels follow each other without padding, in the file as in the image:
        // one read fills it.
        QImage image(size, format);
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        if (image.isNull() || image.sizeInBytes() != bytes) return std::nullopt;
        char* pixels = reinterpret_cast<char*>(image.bits());
        if (device.read(pixels, bytes) != bytes) return std::nullopt;
        crc = crc32Of(crc, pixels, bytes);
        images.push_back(std::move(image));
    }
    const QByteArray stored = device.read(kChecksumBytes);
    if (stored.size() != kChecksumBytes || qFromLittleEndian<quint32>(stored.constData()) != crc) {
        return std::nullopt;
    }
    Picture picture = Picture::fromSmoothed(key.path, key.stamp, width, height, std::move(images));
    if (picture.isNull()) return std::nullopt;
    return picture;
}

}  // namespace

PictureCache::PictureCache(const QString& dir)
    : m_dir(dir.isEmpty() ? QString() : QDir::cleanPath(dir)) {}

QString PictureCache::entryPath(const QString& picturePath) const {
    const QByteArray name =
        QCryptographicHash::hash(picturePath.toUtf8(), QCryptographicHash::Sha1).toHex().left(24);
    return m_dir + u'/' + QString::fromLatin1(name) + QLatin1String(kEntrySuffix);
}

std::optional<Picture> PictureCache::fetch(const PictureCopyKey& key) const {
    if (m_dir.isEmpty()) return std::nullopt;
    QFile file;
    if (!openRegularFile(entryPath(key.path), file)) return std::nullopt;
    return decodePictureCopy(file, key);
}

bool PictureCache::store(const PictureCopyKey& key, const Picture& picture) const {
    if (m_dir.isEmpty()) return false;
    const std::optional<QByteArray> bytes = encodePictureCopy(key, picture);
    if (!bytes || !makePrivateDir(m_dir)) return false;

    // Written beside the entry, then renamed over it: a reader sees the old copy or the new one,
    // and whatever stood at the entry's name (a link, say) is replaced, never written through.
    const QString entry = entryPath(key.path);
    QTemporaryFile temporary(entry + QStringLiteral(".XXXXXX"));
    if (!temporary.open() || temporary.write(*bytes) != bytes->size() || !temporary.flush()) {
        return false;
    }
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(entry).constData()) != 0) {
        return false;
    }
    temporary.setAutoRemove(false);

    // The newest entries are kept within the budget; the one just written always stays. Left-over
    // temporary files of interrupted writes count and go too.
    const QFileInfoList entries = QDir(m_dir).entryInfoList(
        {QStringLiteral("*") + QLatin1String(kEntrySuffix),
         QStringLiteral("*") + QLatin1String(kEntrySuffix) + QStringLiteral(".*")},
        QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    const QString entryName = QFileInfo(entry).fileName();
    qint64 kept = bytes->size();
    for (const QFileInfo& info : entries) {
        if (info.fileName() == entryName) continue;
        kept += info.size();
        if (kept > kMaxBytes) QFile::remove(info.filePath());
    }
    return true;
}

}  // namespace platform
