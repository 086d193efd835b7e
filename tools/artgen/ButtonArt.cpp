#include "tools/artgen/ButtonArt.h"

#include <QPainterPath>
#include <QPolygonF>

#include "tools/artgen/PixelMask.h"

namespace artgen {
namespace {

enum Ink { Paper, Shadow, Edge, Green, GreenLight, InkCount };

QVector<QRgb> buttonPalette() {
    QVector<QRgb> palette(InkCount);
    palette[Paper] = qRgb(255, 255, 255);
    palette[Shadow] = qRgb(160, 160, 160);
    palette[Edge] = qRgb(0, 0, 0);
    palette[Green] = qRgb(0, 168, 0);
    palette[GreenLight] = qRgb(96, 224, 96);
    return palette;
}

}  // namespace

QImage drawPlayButton() {
    QImage image(kPlayButtonSize, kPlayButtonSize, QImage::Format_Indexed8);
    image.setColorTable(buttonPalette());
    image.fill(Paper);

    // Symmetric about pixel row 7, so the arrow does not lean on the button.
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({QPointF(3.0, 1.5), QPointF(12.0, 7.5), QPointF(3.0, 13.5)}));
    triangle.closeSubpath();
    const PixelMask shape = PixelMask::fromPath(triangle, kPlayButtonSize, kPlayButtonSize);
    const PixelMask edge = shape.border();
    const PixelMask inside = shape.subtracted(edge);

    paintMask(image, shape.shifted(1, 1).subtracted(shape), Shadow);
    paintMask(image, inside, Green);
    // A light rim just inside the upper-left edge, as if lit from the top left.
    PixelMask rim(kPlayButtonSize, kPlayButtonSize);
    for (int y = 0; y < kPlayButtonSize; ++y) {
        for (int x = 0; x < kPlayButtonSize; ++x) {
            rim.set(x, y, inside.at(x, y) && (edge.at(x - 1, y) || edge.at(x, y - 1)));
        }
    }
    paintMask(image, rim, GreenLight);
    paintMask(image, edge, Edge);
    return image;
}

}  // namespace artgen
