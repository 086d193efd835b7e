/*
 * Paints a 240 by 320 landscape with a house and returns it as an image. drawValley fills the sky,
 * then calls the helpers from the most distant object to the nearest, and that order alone decides
 * what hides what. The helpers share one painter and choose their own pens and brushes; drawCloud
 * also changes the coordinate system and restores it. Several shapes depend on each other's
 * coordinates, such as the door and the path, so moving one means checking its neighbours.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/artgen/Pictures.h"

namespace artgen {
namespace {

void drawCloud(QPainter& p, QPointF at, qreal scale) {
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    // The bluish oval goes down first and reaches y 20, while the white puffs end at 14 or higher,
    // so a strip of it remains as the shaded underside.
    p.setBrush(QColor(214, 226, 240));
    p.drawEllipse(QRectF(-38, -6, 80, 26));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(-36, -10, 40, 24));
    p.drawEllipse(QRectF(-14, -24, 36, 34));
    p.drawEllipse(QRectF(8, -14, 32, 26));
    p.restore();
}

void drawSun(QPainter& p, QPointF c) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 204, 64));
    // Twelve triangles stand 30 degrees apart, each with its base corners 0.16 radians, about 9
    // degrees, to either side of its tip. The bases start at radius 31 and the disc ends at 27, so
    // a thin ring of sky separates them.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6.0;
        const double w = 0.16;
        QPolygonF ray;
        ray << c + QPointF(std::cos(a - w) * 31, std::sin(a - w) * 31)
            << c + QPointF(std::cos(a) * 46, std::sin(a) * 46)
            << c + QPointF(std::cos(a + w) * 31, std::sin(a + w) * 31);
        p.drawPolygon(ray);
    }
    QRadialGradient glow(c, 27);
    glow.setColorAt(0.0, QColor(255, 250, 190));
    glow.setColorAt(0.7, QColor(255, 221, 64));
    glow.setColorAt(1.0, QColor(255, 170, 0));
    p.setBrush(glow);
    p.drawEllipse(c, 27, 27);
}

// The span is measured from the body to one wing tip, so a span of 6 gives a bird 12 pixels wide.
// Both wings curve up from the body, and the tips end 0.3 of the span above it.
void drawBird(QPainter& p, QPointF at, qreal span) {
    QPainterPath path(at + QPointF(-span, -span * 0.3));
    path.quadTo(at + QPointF(-span * 0.4, -span * 0.6), at);
    path.quadTo(at + QPointF(span * 0.4, -span * 0.6), at + QPointF(span, -span * 0.3));
    p.setPen(QPen(QColor(40, 44, 60), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawMountains(QPainter& p) {
    QPolygonF range;
    // The flat bottom at y 200 is never seen, because the far hill painted next starts above it
    // across the full width.
    range << QPointF(0, 200) << QPointF(0, 150) << QPointF(42, 118) << QPointF(78, 152)
          << QPointF(128, 104) << QPointF(176, 150) << QPointF(212, 128) << QPointF(240, 146)
          << QPointF(240, 200);
    QLinearGradient rock(0, 100, 0, 200);
    rock.setColorAt(0.0, QColor(118, 112, 160));
    rock.setColorAt(1.0, QColor(84, 96, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(rock);
    p.drawPolygon(range);
    p.setBrush(QColor(246, 248, 255));
    // Each snow cap starts at a peak of the range, here (42, 118), so moving a peak means moving
    // its cap too.
    p.drawPolygon(QPolygonF({QPointF(42, 118), QPointF(56, 131), QPointF(47, 128), QPointF(38, 134),
                             QPointF(30, 127)}));
    p.drawPolygon(QPolygonF({QPointF(128, 104), QPointF(146, 122), QPointF(135, 118),
                             QPointF(126, 126), QPointF(117, 117), QPointF(110, 121)}));
    p.drawPolygon(
        QPolygonF({QPointF(212, 128), QPointF(224, 136), QPointF(214, 137), QPointF(204, 134)}));
}

void drawHills(QPainter& p) {
    QPainterPath far(QPointF(0, 190));
    far.cubicTo(QPointF(60, 160), QPointF(120, 200), QPointF(170, 180));
    far.cubicTo(QPointF(200, 170), QPointF(225, 176), QPointF(240, 182));
    far.lineTo(240, 320);
    far.lineTo(0, 320);
    far.closeSubpath();
    QLinearGradient farFill(0, 165, 0, 240);
    farFill.setColorAt(0.0, QColor(150, 205, 90));
    farFill.setColorAt(1.0, QColor(96, 170, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(farFill);
    p.drawPath(far);

    // The near hill overlaps the lower part of the far one; both run down to the bottom edge so no
    // sky shows below them.
    QPainterPath near(QPointF(0, 262));
    near.cubicTo(QPointF(70, 240), QPointF(150, 252), QPointF(240, 232));
    near.lineTo(240, 320);
    near.lineTo(0, 320);
    near.closeSubpath();
    QLinearGradient nearFill(0, 232, 0, 320);
    nearFill.setColorAt(0.0, QColor(70, 160, 60));
    nearFill.setColorAt(1.0, QColor(36, 110, 40));
    p.setBrush(nearFill);
    p.drawPath(near);
}

void drawRiver(QPainter& p) {
    // The outline follows the left bank down, goes round the bottom right corner and returns up
    // the right bank. The river is 6 pixels wide at the top, just below the crest of the far hill,
    // and widens towards the viewer.
    QPainterPath river(QPointF(160, 186));
    river.cubicTo(QPointF(150, 210), QPointF(205, 215), QPointF(196, 240));
    river.cubicTo(QPointF(188, 262), QPointF(214, 290), QPointF(226, 320));
    river.lineTo(240, 320);
    river.lineTo(240, 300);
    river.cubicTo(QPointF(222, 280), QPointF(204, 258), QPointF(212, 238));
    river.cubicTo(QPointF(220, 212), QPointF(170, 206), QPointF(166, 186));
    river.closeSubpath();
    p.setPen(QPen(QColor(30, 90, 170), 1.5));
    p.setBrush(QColor(70, 150, 230));
    p.drawPath(river);
    p.setPen(QPen(QColor(200, 235, 255), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(196, 226), QPointF(202, 232));
    p.drawLine(QPointF(204, 262), QPointF(210, 270));
    p.drawLine(QPointF(222, 296), QPointF(228, 305));
}

void drawHouse(QPainter& p) {
    p.setPen(QPen(QColor(90, 60, 40), 1.5));
    p.setBrush(QColor(168, 84, 60));
    // The chimney has to come before the roof, which covers its foot: the roof slope crosses it
    // between about y 182 and 192, and the chimney ends at 194. The roof likewise overlaps the top
    // 4 pixels of the walls.
    p.drawRect(QRectF(98, 166, 12, 28));  // chimney
    p.setBrush(QColor(246, 228, 180));
    p.drawRect(QRectF(40, 206, 80, 60));  // walls
    p.setBrush(QColor(200, 52, 40));
    p.drawPolygon(QPolygonF({QPointF(30, 210), QPointF(80, 166), QPointF(130, 210)}));
    p.setBrush(QColor(120, 72, 40));
    p.drawRect(QRectF(72, 232, 17, 34));  // door
    p.setBrush(QColor(255, 210, 80));
    p.drawEllipse(QPointF(85, 250), 1.6, 1.6);
    for (const qreal x : {48.0, 96.0}) {
        p.setBrush(QColor(140, 200, 250));
        p.setPen(QPen(Qt::white, 2.0));
        p.drawRect(QRectF(x, 218, 17, 17));
        p.drawLine(QPointF(x + 8.5, 218), QPointF(x + 8.5, 235));
        p.drawLine(QPointF(x, 226.5), QPointF(x + 17, 226.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 160));
    p.drawEllipse(QPointF(80, 194), 6, 6);  // round attic window
}

void drawTree(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 40));
    // The trunk starts at y 214, inside the crown that reaches down to 226, so the leaves hide its
    // top.
    p.drawRect(QRectF(146, 214, 9, 44));
    p.setBrush(QColor(40, 120, 50));
    p.drawEllipse(QPointF(150, 200), 22, 26);
    p.drawEllipse(QPointF(136, 212), 14, 13);
    p.drawEllipse(QPointF(164, 212), 14, 13);
    p.setBrush(QColor(80, 165, 70));
    p.drawEllipse(QPointF(143, 192), 9, 10);
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(156, 206), 3, 3);
    p.drawEllipse(QPointF(141, 214), 3, 3);
    p.drawEllipse(QPointF(150, 188), 3, 3);
}

void drawPathAndFence(QPainter& p) {
    // The path begins at y 266, the foot of the door, and its upper corners at x 73 and 88 fall
    // within the door's width of 72 to 89.
    QPainterPath path(QPointF(73, 266));
    path.cubicTo(QPointF(70, 285), QPointF(40, 295), QPointF(34, 320));
    path.lineTo(74, 320);
    path.cubicTo(QPointF(78, 298), QPointF(92, 284), QPointF(88, 266));
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 196, 140));
    p.drawPath(path);

    p.setPen(QPen(QColor(120, 84, 50), 1.0));
    p.setBrush(QColor(236, 220, 190));
    p.drawRect(QRectF(100, 279, 98, 4));
    p.drawRect(QRectF(100, 291, 98, 4));
    // Posts follow the rails so that they stand in front. The steps of 15 give seven posts from x
    // 100 to 190, and the last ends at 196, inside the rails' end at 198.
    for (int x = 100; x <= 190; x += 15) {
        p.drawPolygon(QPolygonF({QPointF(x, 275), QPointF(x + 3, 271), QPointF(x + 6, 275),
                                 QPointF(x + 6, 302), QPointF(x, 302)}));
    }
}

void drawFlowers(QPainter& p) {
    const QColor petals[] = {QColor(230, 40, 60), QColor(255, 230, 60), QColor(250, 250, 250),
                             QColor(170, 80, 220)};
    uint32_t seed = 12345u;
    // The seed is captured by reference, so successive calls continue one sequence. The range must
    // not be zero, and results run from 0 to range - 1.
    const auto next = [&seed](uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        // Centres fall in x 4 to 235 and y 272 to 315, so petals of radius 3.2 stay inside the
        // picture.
        const QPointF at(4 + next(232), 272 + next(44));
        // The path spans about x 34 to 88, and a flower at 30 or 96 still clears it. A rejected
        // spot is not replaced, so fewer than 46 flowers may appear. It also draws no number for a
        // petal colour, so changing these limits alters the flowers that come after.
        if (at.x() > 30 && at.x() < 96 && at.y() > 270) {
            continue;  // keep the path clear
        }
        p.setBrush(petals[next(4)]);
        p.drawEllipse(at, 3.2, 3.2);
        p.setBrush(QColor(255, 170, 0));
        p.drawEllipse(at, 1.2, 1.2);
    }
}

}  // namespace

QImage drawValley() {
    QImage image(240, 320, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0.0, QColor(36, 96, 200));
    sky.setColorAt(1.0, QColor(176, 220, 248));
    p.fillRect(image.rect(), sky);

    drawSun(p, QPointF(186, 56));
    drawCloud(p, QPointF(52, 44), 1.0);
    drawCloud(p, QPointF(132, 20), 0.55);
    drawCloud(p, QPointF(112, 92), 0.8);
    drawCloud(p, QPointF(216, 118), 0.5);
    drawBird(p, QPointF(84, 62), 6);
    drawBird(p, QPointF(100, 70), 5);
    drawBird(p, QPointF(26, 98), 5);
    // The mountains must follow the clouds, as the middle peak rises in front of the one at (112,
    // 92).
    drawMountains(p);
    drawHills(p);
    drawRiver(p);
    // The tree goes before the house because the right end of the roof overlaps its crown.
    drawTree(p);
    drawHouse(p);
    drawPathAndFence(p);
    drawFlowers(p);
    p.end();
    return image;
}

}  // namespace artgen
