#pragma once
// A decoded picture: BMP, JPEG, GIF and TIFF (and whatever else the image plugins read).
#include <QImage>
#include <QString>

namespace platform {

class Picture {
public:
    // Decodes the file. On failure the object holds no picture and the answer is false.
    // The recorded size is the file's own; large pictures are decoded at a reduced size
    // that still draws sharply at board and preview size.
    bool load(const QString& path);
    void release();
    bool isNull() const { return m_image.isNull(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool hasAlpha() const { return m_image.hasAlphaChannel(); }
    const QImage& image() const { return m_image; }

    // Largest decode the loader accepts, in bytes; bigger claims fail cleanly.
    static constexpr int kAllocationLimitMb = 256;

private:
    QImage m_image;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace platform
