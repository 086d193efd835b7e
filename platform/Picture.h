#pragma once
// A decoded picture: BMP, JPEG, GIF and TIFF, and PNG and WebP besides, told apart by content.
#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

namespace platform {

class Picture {
public:
    // Decodes the file. On failure the object holds no picture and the answer is false.
    // The recorded size is the file's own; large pictures are decoded at a reduced size
    // that still draws sharply at board and preview size.
    // Only a regular file is read; anything else (FIFO, device, directory) fails at once.
    // The file's content decides its format, whatever its name says.
    bool load(const QString& path);
    // The same rules for a picture held in memory.
    bool loadFromBytes(const QByteArray& bytes);
    void release();
    bool isNull() const { return m_image.isNull(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool hasAlpha() const { return m_image.hasAlphaChannel(); }
    const QImage& image() const { return m_image; }

    // Memory one load may take, in MiB, whatever the file claims: the decoded image, its
    // conversion to the drawing format and the JPEG decoder's own buffers all stay within it.
    // A progressive JPEG keeps every coefficient of the whole image while it decodes: a
    // 24-megapixel 4:2:0 photo needs 72 MB, 4:2:2 96 MB; a hostile header can claim gigabytes.
    static constexpr int kMemoryBudgetMb = 128;
    static constexpr qint64 kJpegDecoderBudget = qint64(112) * 1024 * 1024;

private:
    bool loadFrom(QIODevice& device);

    QImage m_image;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace platform
