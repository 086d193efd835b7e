/*
 * Draws whole numbers as seven-segment digits built from six-sided polygons. drawSegmentNumber
 * splits a number into digits and lays them out in a row, and drawSegmentDigit builds the seven
 * bars for one digit and paints those its bit mask selects. Neither sets a pen or brush, so the
 * caller's pen also outlines the bars unless it is switched off.
 */
#include "tools/artgen/SevenSegment.h"

#include <QPolygonF>
#include <QString>

namespace artgen {
namespace {

// Segment bits a..g: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr unsigned char kDigitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                              0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// The pointed ends lie on the centre line and slope at 45 degrees, so neighbouring bars meet in a
// mitred corner.
QPolygonF horizontalBar(qreal left, qreal right, qreal y, qreal t) {
    const qreal h = t / 2;
    return QPolygonF({QPointF(left, y), QPointF(left + h, y - h), QPointF(right - h, y - h),
                      QPointF(right, y), QPointF(right - h, y + h), QPointF(left + h, y + h)});
}

QPolygonF verticalBar(qreal x, qreal top, qreal bottom, qreal t) {
    const qreal h = t / 2;
    return QPolygonF({QPointF(x, top), QPointF(x + h, top + h), QPointF(x + h, bottom - h),
                      QPointF(x, bottom), QPointF(x - h, bottom - h), QPointF(x - h, top + h)});
}

}  // namespace

void drawSegmentDigit(QPainter& painter, const QRectF& box, int digit) {
    if (digit < 0 || digit > 9) {
        return;
    }
    const qreal t = box.width() * 0.22;
    const qreal gap = t * 0.12;
    const qreal left = box.left() + t / 2;
    const qreal right = box.right() - t / 2;
    const qreal top = box.top() + t / 2;
    const qreal bottom = box.bottom() - t / 2;
    const qreal middle = (top + bottom) / 2;
    const QPolygonF bars[7] = {
        horizontalBar(left + gap, right - gap, top, t),
        verticalBar(right, top + gap, middle - gap, t),
        verticalBar(right, middle + gap, bottom - gap, t),
        horizontalBar(left + gap, right - gap, bottom, t),
        verticalBar(left, middle + gap, bottom - gap, t),
        verticalBar(left, top + gap, middle - gap, t),
        horizontalBar(left + gap, right - gap, middle, t),
    };
    for (int s = 0; s < 7; ++s) {
        // Bit s selects bars[s], so the array must keep the order of the segment bits.
        if ((kDigitSegments[digit] >> s) & 1) {
            painter.drawPolygon(bars[s]);
        }
    }
}

// Digit size depends on the box's height alone; its width only fixes the centre. For 12 in a box
// 40 high, digits are 20 wide with 6 between them, 46 in total, starting 23 left of the centre.
// Negative numbers are drawn as 0.
void drawSegmentNumber(QPainter& painter, const QRectF& box, int number) {
    const QString digits = QString::number(number < 0 ? 0 : number);
    const qreal digitWidth = box.height() * 0.5;
    const qreal spacing = digitWidth * 0.3;
    const qreal total = digits.size() * digitWidth + (digits.size() - 1) * spacing;
    qreal x = box.center().x() - total / 2;
    for (const QChar c : digits) {
        drawSegmentDigit(painter, QRectF(x, box.top(), digitWidth, box.height()), c.digitValue());
        x += digitWidth + spacing;
    }
}

}  // namespace artgen
