/*
 * Paints a 240 by 320 underwater scene and returns it as an image. drawReef owns the image and the
 * painter and calls the helpers from back to front, so a later shape covers what lies under it.
 * The helpers share that painter and set the pen and brush they need themselves. The two fish
 * helpers also move the origin, so they save the painter and restore it afterwards. Positions are
 * constants or come from a fixed seed, which makes the scene repeatable.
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

// The gradient fills the whole picture, so no uninitialised pixel of the new image can show
// through. The light shafts are white at alpha 34 of 255, about 13 percent, and the outer two run
// past the picture's edges, where they are cut off.
void drawWater(QPainter& p) {
    QLinearGradient water(0, 0, 0, 320);
    water.setColorAt(0.0, QColor(110, 220, 236));
    water.setColorAt(0.55, QColor(30, 130, 200));
    water.setColorAt(1.0, QColor(12, 60, 130));
    p.fillRect(QRect(0, 0, 240, 320), water);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 34));
    p.drawPolygon(QPolygonF({QPointF(30, 0), QPointF(60, 0), QPointF(20, 250), QPointF(-20, 250)}));
    p.drawPolygon(
        QPolygonF({QPointF(120, 0), QPointF(140, 0), QPointF(150, 240), QPointF(112, 240)}));
    p.drawPolygon(
        QPolygonF({QPointF(190, 0), QPointF(205, 0), QPointF(250, 200), QPointF(225, 200)}));
}

void drawSand(QPainter& p) {
    QPainterPath sand(QPointF(0, 282));
    sand.cubicTo(QPointF(60, 268), QPointF(120, 292), QPointF(240, 274));
    sand.lineTo(240, 320);
    sand.lineTo(0, 320);
    sand.closeSubpath();
    QLinearGradient fill(0, 270, 0, 320);
    fill.setColorAt(0.0, QColor(236, 214, 150));
    fill.setColorAt(1.0, QColor(196, 160, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(sand);
    p.setBrush(QColor(150, 120, 80));
    // The generator relies on unsigned 32-bit wrap-around, and its upper half is used because the
    // low bits of such a generator repeat in short cycles. x lands in 0 to 239 and y in 292 to
    // 317, below the wavy top of the sand.
    uint32_t seed = 777u;
    for (int i = 0; i < 40; ++i) {
        seed = seed * 1103515245u + 12345u;
        const qreal x = (seed >> 16) % 240;
        seed = seed * 1103515245u + 12345u;
        const qreal y = 292 + (seed >> 16) % 26;
        p.drawEllipse(QPointF(x, y), 1.5, 1.0);
    }
}

// The stem is a chain of quadratic curves that bow right and left in turn, rooted at y 300. A
// curve gets only half way to its control point: height 130 and sway 12 give pieces 26 pixels high
// that bulge by 6.
void drawWeed(QPainter& p, qreal x, qreal height, const QColor& colour, qreal sway) {
    QPainterPath weed(QPointF(x, 300));
    const int segments = 5;
    for (int i = 1; i <= segments; ++i) {
        const qreal y = 300 - height * i / segments;
        const qreal side = (i % 2 == 0 ? -1 : 1) * sway;
        weed.quadTo(QPointF(x + side, y + height / segments / 2), QPointF(x, y));
    }
    p.setPen(QPen(colour, 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(weed);
}

void drawCoral(QPainter& p, QPointF base, const QColor& colour, qreal size) {
    p.setPen(QPen(colour, size / 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF fork = base + QPointF(0, -size * 0.5);
    p.drawLine(base, fork);
    for (const qreal angle : {-60.0, -25.0, 15.0, 50.0}) {
        // Angles are given from the vertical, so 90 degrees come off to make 0 point up on a y
        // axis that grows downwards. With size 48 the fork is 24 above the base, a branch is 28.8
        // long, and its 12-pixel twig turns a further 0.6 radians clockwise.
        const double a = (angle - 90.0) * std::numbers::pi / 180.0;
        const QPointF tip = fork + QPointF(std::cos(a), std::sin(a)) * size * 0.6;
        p.drawLine(fork, tip);
        p.drawLine(tip, tip + QPointF(std::cos(a + 0.6), std::sin(a + 0.6)) * size * 0.25);
    }
}

void drawStarfish(QPainter& p, QPointF c, qreal r) {
    QPolygonF star;
    // Ten corners 36 degrees apart alternate between the full radius and 0.42 of it, which makes
    // five arms. The walk starts at the top, and the extra 0.2 radians tilts the star by about 11
    // degrees.
    for (int i = 0; i < 10; ++i) {
        const double a = i * std::numbers::pi / 5.0 - std::numbers::pi / 2.0 + 0.2;
        const qreal len = i % 2 == 0 ? r : r * 0.42;
        star << c + QPointF(std::cos(a) * len, std::sin(a) * len);
    }
    p.setPen(QPen(QColor(160, 40, 20), 1.2));
    p.setBrush(QColor(240, 90, 50));
    p.drawPolygon(star);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 150));
    p.drawEllipse(c, 2.5, 2.5);
}

// A striped fish facing left; body centre at the origin, about 2 * length long.
void drawBigFish(QPainter& p, QPointF at) {
    p.save();
    p.translate(at);
    const QColor orange(255, 120, 20);
    const QPen edge(QColor(60, 20, 0), 2.0);
    p.setPen(edge);
    p.setBrush(QColor(230, 90, 10));
    // The tail and outer fins come before the body, which then hides their roots.
    p.drawPolygon(QPolygonF({QPointF(58, 0), QPointF(96, -34), QPointF(88, 0), QPointF(96, 34)}));
    p.drawPolygon(
        QPolygonF({QPointF(-20, -36), QPointF(0, -58), QPointF(36, -50), QPointF(40, -30)}));
    p.drawPolygon(QPolygonF({QPointF(0, 36), QPointF(18, 54), QPointF(34, 30)}));

    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 66, 40);
    p.setBrush(orange);
    p.drawPath(body);
    p.save();
    // The stripes are 46 pixels high on each side of the centre but the body only 40, so the clip
    // trims them to its outline. The inner save and restore ends the clip before the edge is drawn
    // again over the stripe ends.
    p.setClipPath(body);
    for (const qreal x : {-34.0, 8.0, 46.0}) {
        p.setPen(QPen(QColor(20, 20, 20), 2.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 0), 9, 46);
    }
    QRadialGradient sheen(QPointF(-20, -20), 50);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 90));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(QPointF(0, 0), 66, 40);
    p.restore();
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setBrush(QColor(240, 100, 10));
    p.drawEllipse(QPointF(14, 16), 12, 6);  // side fin

    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-46, -10), 9, 9);
    p.setBrush(QColor(10, 10, 20));
    p.drawEllipse(QPointF(-48, -10), 4.5, 4.5);
    p.setPen(QPen(QColor(60, 20, 0), 2.0, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. 200 to
    // 300 degrees is therefore the lower part of the oval, a smile.
    p.drawArc(QRectF(-68, 4, 14, 10), 200 * 16, 100 * 16);
    p.restore();
}

// A small fish facing right, in two colours with a dark eye.
void drawSmallFish(QPainter& p, QPointF at, qreal scale, const QColor& body, const QColor& fin) {
    p.save();
    p.translate(at);
    // Pen widths scale too: at 0.9 the 1.5 outline becomes 1.35 pixels.
    p.scale(scale, scale);
    p.setPen(QPen(body.darker(200), 1.5));
    p.setBrush(fin);
    p.drawPolygon(
        QPolygonF({QPointF(-18, 0), QPointF(-34, -14), QPointF(-30, 0), QPointF(-34, 14)}));
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), 22, 13);
    p.setBrush(fin);
    p.drawPolygon(QPolygonF({QPointF(-8, -12), QPointF(2, -22), QPointF(10, -11)}));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, -3), 4, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(13, -3), 2, 2);
    p.restore();
}

void drawJellyfish(QPainter& p, QPointF at) {
    p.setPen(QPen(QColor(240, 140, 220, 200), 2.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const qreal x = at.x() - 14 + i * 7;
        QPainterPath tail(QPointF(x, at.y()));
        tail.cubicTo(QPointF(x - 6, at.y() + 14), QPointF(x + 6, at.y() + 26),
                     QPointF(x, at.y() + 40));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tail);
    }
    QPainterPath dome(at + QPointF(-20, 0));
    dome.cubicTo(at + QPointF(-20, -30), at + QPointF(20, -30), at + QPointF(20, 0));
    dome.closeSubpath();
    p.setPen(QPen(QColor(200, 80, 180), 1.5));
    p.setBrush(QColor(250, 170, 230, 210));
    p.drawPath(dome);
}

void drawBubbles(QPainter& p) {
    const QPointF bubbles[] = {QPointF(42, 132), QPointF(36, 112), QPointF(44, 92),
                               QPointF(34, 70),  QPointF(168, 40), QPointF(176, 24),
                               QPointF(90, 236), QPointF(98, 218)};
    const qreal sizes[] = {4, 5, 6, 7, 4, 6, 5, 3};
    // The two arrays run in parallel, so a new bubble needs a position, a size and a higher loop
    // limit.
    for (int i = 0; i < 8; ++i) {
        p.setPen(QPen(QColor(230, 250, 255), 1.2));
        p.setBrush(QColor(255, 255, 255, 50));
        p.drawEllipse(bubbles[i], sizes[i], sizes[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(bubbles[i] + QPointF(-sizes[i] * 0.4, -sizes[i] * 0.4), 1.2, 1.2);
    }
}

}  // namespace

QImage drawReef() {
    QImage image(240, 320, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawWater(p);
    drawJellyfish(p, QPointF(196, 66));
    // The weeds are rooted at y 300, below the top of the sand, so they must be painted before it
    // for their lower ends to be buried.
    drawWeed(p, 18, 130, QColor(40, 150, 70), 12);
    drawWeed(p, 34, 90, QColor(90, 190, 80), 9);
    drawWeed(p, 222, 150, QColor(30, 120, 60), 14);
    drawSand(p);
    drawCoral(p, QPointF(70, 300), QColor(250, 110, 160), 48);
    drawCoral(p, QPointF(176, 296), QColor(160, 90, 220), 40);
    drawStarfish(p, QPointF(126, 300), 13);
    drawSmallFish(p, QPointF(70, 46), 0.9, QColor(250, 220, 40), QColor(40, 80, 200));
    drawSmallFish(p, QPointF(150, 250), 0.7, QColor(120, 200, 255), QColor(250, 230, 60));
    drawBigFish(p, QPointF(120, 160));
    drawBubbles(p);
    p.end();
    return image;
}

}  // namespace artgen
