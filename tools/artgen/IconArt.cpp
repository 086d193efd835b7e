#include "tools/artgen/IconArt.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

namespace artgen {
namespace {

constexpr int kCells = 3;

struct IconLayout {
    int gap;     // background between tiles and around them
    int tile;    // tile edge
    int bevel;   // width of the light and dark tile edges
    int margin;  // extra left/top space when the size does not divide evenly
};

IconLayout layoutFor(int size) {
    IconLayout layout{};
    layout.gap = std::max(1, size / 16);
    layout.tile = (size - (kCells + 1) * layout.gap) / kCells;
    layout.bevel = layout.tile >= 20 ? 2 : (layout.tile >= 8 ? 1 : 0);
    layout.margin = (size - kCells * layout.tile - (kCells + 1) * layout.gap) / 2;
    return layout;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Reading order runs through the rainbow, so even the 16 px icon shows eight distinct tiles.
QColor tileColour(int row, int column) {
    const int hue = (row * 100 + column * 36) % 360;
    return QColor::fromHsv(hue, 200, 240);
}

void drawTile(QPainter& painter, const QRect& r, const QColor& face, int bevel,
              const QColor& ground) {
    painter.fillRect(r, face);
    if (bevel > 0) {
        const QColor light = mix(face, Qt::white, 0.5);
        const QColor dark = mix(face, Qt::black, 0.35);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), bevel), light);
        painter.fillRect(QRect(r.left(), r.top(), bevel, r.height()), light);
        painter.fillRect(QRect(r.left(), r.bottom() - bevel + 1, r.width(), bevel), dark);
        painter.fillRect(QRect(r.right() - bevel + 1, r.top() + bevel, bevel, r.height() - bevel),
                         dark);
    }
    if (r.width() >= 12) {
        // Clip the corners by a pixel so bigger tiles read as rounded.
        for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            painter.fillRect(QRect(corner, QSize(1, 1)), ground);
        }
    }
}

}  // namespace

QImage drawIcon(int size) {
    const IconLayout layout = layoutFor(size);
    const QColor ground(38, 50, 56);
    const QColor rim(96, 125, 139);
    const QColor hole(17, 24, 28);

    QImage image(size, size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    if (size >= 32) {
        painter.setPen(rim);
        painter.drawRect(0, 0, size - 1, size - 1);
    }
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const QRect cell(layout.margin + layout.gap + column * (layout.tile + layout.gap),
                             layout.margin + layout.gap + row * (layout.tile + layout.gap),
                             layout.tile, layout.tile);
            if (row == kCells - 1 && column == kCells - 1) {
                // The empty cell: a dark well, shaded along its top and left inner edge.
                painter.fillRect(cell, hole);
                if (layout.bevel > 0) {
                    painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), layout.bevel),
                                     Qt::black);
                    painter.fillRect(QRect(cell.left(), cell.top(), layout.bevel, cell.height()),
                                     Qt::black);
                }
                continue;
            }
            drawTile(painter, cell, tileColour(row, column), layout.bevel, ground);
        }
    }
    painter.end();
    return image;
}

}  // namespace artgen
