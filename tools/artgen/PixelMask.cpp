/*
 * Holds a shape as a grid of on/off pixels and combines such shapes. Masks are sampled from a
 * path, joined, cut, moved or reduced to their outline, each step giving a new mask, and finally
 * painted into an indexed image. Reads outside the grid give false and writes there are ignored,
 * so neighbour lookups and shifts need no bounds checks of their own.
 */
#include "tools/artgen/PixelMask.h"

namespace artgen {

PixelMask::PixelMask(int width, int height)
    : m_width(width), m_height(height), m_bits(static_cast<size_t>(width * height), 0) {}

PixelMask PixelMask::fromPath(const QPainterPath& path, int width, int height) {
    PixelMask mask(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A pixel is on when its centre lies in the path, so there is no partial coverage: a
            // rectangle from x = 8 to 25 fills columns 8 to 24.
            mask.set(x, y, path.contains(QPointF(x + 0.5, y + 0.5)));
        }
    }
    return mask;
}

bool PixelMask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return false;
    }
    return m_bits[static_cast<size_t>(y * m_width + x)] != 0;
}

void PixelMask::set(int x, int y, bool on) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    m_bits[static_cast<size_t>(y * m_width + x)] = on ? 1 : 0;
}

// The result keeps this mask's size; whatever the other mask has beyond it is dropped.
PixelMask PixelMask::united(const PixelMask& other) const {
    PixelMask out(*this);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            out.set(x, y, at(x, y) || other.at(x, y));
        }
    }
    return out;
}

PixelMask PixelMask::subtracted(const PixelMask& other) const {
    PixelMask out(*this);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            out.set(x, y, at(x, y) && !other.at(x, y));
        }
    }
    return out;
}

PixelMask PixelMask::intersected(const PixelMask& other) const {
    PixelMask out(*this);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            out.set(x, y, at(x, y) && other.at(x, y));
        }
    }
    return out;
}

PixelMask PixelMask::shifted(int dx, int dy) const {
    PixelMask out(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Each target pixel fetches its source, so uncovered rows and columns come in as off
            // and pixels pushed over the edge are lost.
            out.set(x, y, at(x - dx, y - dy));
        }
    }
    return out;
}

PixelMask PixelMask::border() const {
    PixelMask out(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Only the four direct neighbours count, and outside the grid counts as off, so a
            // shape touching the frame has a border there too. A 3 x 3 block loses all but its
            // centre when its border is subtracted.
            const bool edge = !at(x - 1, y) || !at(x + 1, y) || !at(x, y - 1) || !at(x, y + 1);
            out.set(x, y, at(x, y) && edge);
        }
    }
    return out;
}

bool PixelMask::isEmpty() const {
    for (unsigned char bit : m_bits) {
        if (bit != 0) {
            return false;
        }
    }
    return true;
}

// Writes a palette index, not a colour, so the index must exist in the image's colour table.
// Pixels that are off keep their value, which lets later masks paint over earlier ones.
void paintMask(QImage& indexed, const PixelMask& mask, int index) {
    for (int y = 0; y < mask.height() && y < indexed.height(); ++y) {
        for (int x = 0; x < mask.width() && x < indexed.width(); ++x) {
            if (mask.at(x, y)) {
                indexed.setPixel(x, y, static_cast<uint>(index));
            }
        }
    }
}

}  // namespace artgen
