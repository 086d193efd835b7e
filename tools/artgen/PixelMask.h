#pragma once

#include <QImage>
#include <QPainterPath>
#include <vector>

namespace artgen {

// A one-bit coverage map for small pixel art. Shapes are sampled at pixel centres, which keeps
// mirror-symmetric outlines symmetric and every edge crisp, unlike antialiased painting.
class PixelMask {
public:
    PixelMask(int width, int height);

    static PixelMask fromPath(const QPainterPath& path, int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool at(int x, int y) const;
    void set(int x, int y, bool on);

    PixelMask united(const PixelMask& other) const;
    PixelMask subtracted(const PixelMask& other) const;
    PixelMask intersected(const PixelMask& other) const;
    PixelMask shifted(int dx, int dy) const;
    // The pixels of the mask that touch a pixel outside it across an edge: a one-pixel outline.
    PixelMask border() const;
    bool isEmpty() const;

private:
    int m_width;
    int m_height;
    std::vector<unsigned char> m_bits;
};

// Sets every pixel of an 8-bit indexed image that the mask covers to one palette index.
void paintMask(QImage& indexed, const PixelMask& mask, int index);

}  // namespace artgen
