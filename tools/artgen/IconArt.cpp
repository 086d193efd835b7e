#include "tools/artgen/IconArt.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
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

// The large style keeps the small icons' layout and colours, but bevels, rounding and shadows
// grow with the tile so that the icon does not look like a blown-up small one.
QImage drawSmoothIcon(int size) {
    const IconLayout layout = layoutFor(size);
    const qreal plateRadius = size * 0.12;
    const qreal tileRadius = layout.tile * 0.14;
    const qreal bevel = std::max(2.0, layout.tile * 0.08);
    const QColor ground(38, 50, 56);
    const QColor rim(96, 125, 139);

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The plate: a rounded board, lit from the top, with a thin light rim.
    const QRectF plate(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient plateShade(0, 0, 0, size);
    plateShade.setColorAt(0.0, mix(ground, Qt::white, 0.12));
    plateShade.setColorAt(1.0, mix(ground, Qt::black, 0.25));
    painter.setPen(QPen(rim, std::max(1.0, size / 128.0)));
    painter.setBrush(plateShade);
    painter.drawRoundedRect(plate, plateRadius, plateRadius);

    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const QRectF cell(layout.margin + layout.gap + column * (layout.tile + layout.gap),
                              layout.margin + layout.gap + row * (layout.tile + layout.gap),
                              layout.tile, layout.tile);
            if (row == kCells - 1 && column == kCells - 1) {
                // The empty cell: a well, darkest where the missing tile would cast its shadow.
                QLinearGradient well(cell.topLeft(), cell.bottomRight());
                well.setColorAt(0.0, Qt::black);
                well.setColorAt(0.6, QColor(17, 24, 28));
                well.setColorAt(1.0, QColor(30, 40, 45));
                painter.setPen(Qt::NoPen);
                painter.setBrush(well);
                painter.drawRoundedRect(cell, tileRadius, tileRadius);
                continue;
            }
            const QColor face = tileColour(row, column);
            // Soft shadow below and to the right, so the tiles stand on the plate.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 90));
            painter.drawRoundedRect(cell.translated(bevel * 0.6, bevel * 0.9), tileRadius,
                                    tileRadius);
            // Dark body, then the light edge, then the face inset by the bevel.
            painter.setBrush(mix(face, Qt::black, 0.35));
            painter.drawRoundedRect(cell, tileRadius, tileRadius);
            painter.setBrush(mix(face, Qt::white, 0.5));
            painter.drawRoundedRect(cell.adjusted(0, 0, -bevel, -bevel), tileRadius, tileRadius);
            QLinearGradient shade(cell.topLeft(), cell.bottomLeft());
            shade.setColorAt(0.0, mix(face, Qt::white, 0.15));
            shade.setColorAt(1.0, mix(face, Qt::black, 0.08));
            painter.setBrush(shade);
            const qreal inner = std::max(0.0, tileRadius - bevel * 0.5);
            painter.drawRoundedRect(cell.adjusted(bevel, bevel, -bevel, -bevel), inner, inner);
        }
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage drawIcon(int size) {
    if (size > kLargestPixelIcon) return drawSmoothIcon(size);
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
