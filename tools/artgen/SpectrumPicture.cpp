/*
 * Paints a 480 by 360 colour field with twelve numbered plates on a grid of four columns and three
 * rows. drawSpectrum writes the field straight into the pixels first, then opens a painter and
 * draws one plate in each cell. fieldColour serves both steps, so a plate takes its tints from the
 * field at its own centre.
 */
#include <QPainter>
#include <QPainterPath>

#include "tools/artgen/Pictures.h"
#include "tools/artgen/SevenSegment.h"

namespace artgen {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 360;
constexpr int kColumns = 4;
constexpr int kRows = 3;

// Hue runs left to right, brightness falls from top to bottom: every spot has its own colour.
QColor fieldColour(qreal x, qreal y) {
    // Stopping at 0.92 of the hue circle keeps the right edge from coming back to the red of the
    // left edge.
    const qreal hue = x / kWidth * 0.92;
    const qreal sat = 0.45 + 0.5 * y / kHeight;
    const qreal val = 1.0 - 0.4 * y / kHeight;
    return QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(sat),
                            static_cast<float>(val));
}

void drawField(QImage& image) {
    for (int y = 0; y < kHeight; ++y) {
        // The cast to QRgb holds only for a format with 32 bits per pixel, such as the RGB32 image
        // made in drawSpectrum.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            line[x] = fieldColour(x + 0.5, y + 0.5).rgb();
        }
    }
}

void drawPlate(QPainter& p, const QRectF& cell, int number) {
    const QColor tint = fieldColour(cell.center().x(), cell.center().y());
    const QRectF plate = cell.adjusted(16, 16, -16, -16);
    p.setPen(QPen(tint.darker(170), 3));
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawRoundedRect(plate, 14, 14);

    // A ring in the complementary colour around the number, different for every plate.
    QColor ring = tint;
    // The remainder keeps the hue in 0 to 359: 200 turns into 20.
    ring.setHsv((tint.hsvHue() + 180) % 360, 200, 210);
    p.setPen(QPen(ring, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(plate.center(), plate.height() * 0.38, plate.height() * 0.38);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(32, 32, 48));
    // A 120-pixel cell leaves a plate of 88, so digits are 38.7 high and two of them 44.5 wide.
    // Their corners lie 29.5 from the centre, just inside the ring, whose inner edge is at 30.4.
    const qreal h = plate.height() * 0.44;
    drawSegmentNumber(p, QRectF(plate.left(), plate.center().y() - h / 2, plate.width(), h),
                      number);

    // Corner dots count the plate's row and column, as a second clue to its place.
    p.setBrush(tint.darker(150));
    // Numbers start at 1, so one comes off before dividing. Plate 7 gives row 1 and column 2,
    // shown as two dots at the top left and three at the bottom right.
    const int row = (number - 1) / kColumns;
    for (int i = 0; i <= row; ++i) {
        p.drawEllipse(QPointF(plate.left() + 12 + i * 9, plate.top() + 12), 3, 3);
    }
    const int column = (number - 1) % kColumns;
    for (int i = 0; i <= column; ++i) {
        p.drawEllipse(QPointF(plate.right() - 12 - i * 9, plate.bottom() - 12), 3, 3);
    }
}

}  // namespace

QImage drawSpectrum() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    drawField(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cellW = static_cast<qreal>(kWidth) / kColumns;
    const qreal cellH = static_cast<qreal>(kHeight) / kRows;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QRectF cell(column * cellW, row * cellH, cellW, cellH);
            drawPlate(p, cell, row * kColumns + column + 1);
        }
    }
    p.end();
    return image;
}

}  // namespace artgen
