#pragma once

#include <QPainter>
#include <QRectF>

namespace artgen {

// Draws a decimal digit as seven bevelled bars filling `box`, in the painter's current brush.
// Numbers in the pictures are drawn this way so the build needs no fonts.
void drawSegmentDigit(QPainter& painter, const QRectF& box, int digit);

// Draws a whole non-negative number centred in `box`, digits side by side.
void drawSegmentNumber(QPainter& painter, const QRectF& box, int number);

}  // namespace artgen
