#include "tools/artgen/CursorArt.h"

#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "tools/artgen/PixelMask.h"

namespace artgen {
namespace {

enum Ink { Clear, Outline, White, Shade, Cuff, CuffDark, CuffLight, Red, RedDark, InkCount };

QVector<QRgb> cursorPalette() {
    QVector<QRgb> palette(InkCount);
    palette[Clear] = qRgba(0, 0, 0, 0);
    palette[Outline] = qRgb(96, 96, 96);
    palette[White] = qRgb(255, 255, 255);
    palette[Shade] = qRgb(200, 200, 200);
    palette[Cuff] = qRgb(32, 96, 224);
    palette[CuffDark] = qRgb(0, 40, 136);
    palette[CuffLight] = qRgb(120, 170, 255);
    palette[Red] = qRgb(224, 16, 16);
    palette[RedDark] = qRgb(136, 0, 0);
    return palette;
}

PixelMask maskOf(const QPainterPath& path) {
    return PixelMask::fromPath(path, kCursorSize, kCursorSize);
}

PixelMask roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return maskOf(path);
}

PixelMask disc(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return maskOf(path);
}

PixelMask thumb() {
    QPainterPath path;
    path.addRoundedRect(QRectF(-2.25, -7.0, 4.5, 14.0), 2.25, 2.25);
    QTransform place;
    place.translate(8.0, 18.0);
    place.rotate(-45.0);
    return maskOf(place.map(path));
}

// One part of the hand: white inside, grey along its own edge except where that edge would
// run across the open palm, so fingers show creases down to the palm and no further.
void paintPart(QImage& image, const PixelMask& part, const PixelMask& palmInside) {
    paintMask(image, part, White);
    paintMask(image, part.border().subtracted(palmInside), Outline);
}

QImage newCanvas() {
    QImage image(kCursorSize, kCursorSize, QImage::Format_Indexed8);
    image.setColorTable(cursorPalette());
    image.fill(Clear);
    return image;
}

// The hand pointing up, fingertip on the hot spot. The other poses are built from it.
QImage drawUpHand() {
    QImage image = newCanvas();
    const PixelMask palm = roundedRect(QRectF(8.0, 14.0, 17.0, 12.5), 3.0);
    const PixelMask palmInside = palm.subtracted(palm.border());
    const PixelMask little = roundedRect(QRectF(22.0, 12.0, 3.0, 8.0), 1.5);
    const PixelMask ring = roundedRect(QRectF(19.0, 10.0, 3.0, 9.0), 1.5);
    const PixelMask middle = roundedRect(QRectF(15.0, 9.0, 4.0, 9.0), 2.0);
    const PixelMask index = roundedRect(QRectF(10.0, 1.0, 5.0, 16.0), 2.5);
    const PixelMask thumbMask = thumb();

    // Back to front, so each knuckle overlaps the one behind it.
    paintPart(image, palm, PixelMask(kCursorSize, kCursorSize));
    paintPart(image, thumbMask, palmInside);
    paintPart(image, little, palmInside);
    paintPart(image, ring, palmInside);
    paintPart(image, middle, palmInside);
    paintPart(image, index, palmInside);

    const PixelMask hand =
        palm.united(thumbMask).united(little).united(ring).united(middle).united(index);
    paintMask(image, hand.border(), Outline);

    // A soft grey rim inside the right-hand edge of the hand gives it some depth.
    const PixelMask silhouette = hand.border();
    for (int y = 0; y < kCursorSize; ++y) {
        for (int x = 0; x + 1 < kCursorSize; ++x) {
            if (image.pixelIndex(x, y) == White && silhouette.at(x + 1, y)) {
                image.setPixel(x, y, Shade);
            }
        }
    }

    const PixelMask cuff = roundedRect(QRectF(9.0, 26.0, 15.0, 5.0), 1.0);
    paintMask(image, cuff, Cuff);
    paintMask(image, cuff.border(), CuffDark);
    PixelMask stripe(kCursorSize, kCursorSize);
    for (int x = 10; x < 23; ++x) {
        stripe.set(x, 27, true);
    }
    paintMask(image, stripe.intersected(cuff.subtracted(cuff.border())), CuffLight);
    return image;
}

// The "no move" sign: a red ring crossed from top left to bottom right, over the palm.
void paintNoMoveSign(QImage& image) {
    const QPointF centre(16.5, 20.5);
    const PixelMask outer = disc(centre, 6.6);
    const PixelMask inner = disc(centre, 4.4);
    QPainterPath bar;
    bar.addRect(QRectF(-5.0, -1.1, 10.0, 2.2));
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(45.0);
    const PixelMask slash = maskOf(place.map(bar)).intersected(inner);
    const PixelMask sign = outer.subtracted(inner).united(slash);
    paintMask(image, sign, Red);
    paintMask(image, outer.border(), RedDark);
}

QPoint rotatePoint(QPoint p, int quarterTurnsCw) {
    for (int i = 0; i < quarterTurnsCw; ++i) {
        p = QPoint(kCursorSize - 1 - p.y(), p.x());
    }
    return p;
}

QImage rotated(const QImage& image, int quarterTurnsCw) {
    QImage out = newCanvas();
    for (int y = 0; y < kCursorSize; ++y) {
        for (int x = 0; x < kCursorSize; ++x) {
            const QPoint to = rotatePoint(QPoint(x, y), quarterTurnsCw);
            out.setPixel(to.x(), to.y(), static_cast<uint>(image.pixelIndex(x, y)));
        }
    }
    return out;
}

// Moves the picture so the fingertip comes as close to the hot spot as the frame allows, keeping
// a clear pixel all round.
QImage placeNearHotSpot(const QImage& image, QPoint fingertip) {
    int left = kCursorSize, top = kCursorSize, right = -1, bottom = -1;
    for (int y = 0; y < kCursorSize; ++y) {
        for (int x = 0; x < kCursorSize; ++x) {
            if (image.pixelIndex(x, y) != Clear) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return image;
    }
    // max after min, not std::clamp: a picture too big for the margin must not be undefined.
    const int dx =
        std::max(1 - left, std::min(kCursorHotSpot.x() - fingertip.x(), kCursorSize - 2 - right));
    const int dy =
        std::max(1 - top, std::min(kCursorHotSpot.y() - fingertip.y(), kCursorSize - 2 - bottom));
    QImage out = newCanvas();
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            out.setPixel(x + dx, y + dy, static_cast<uint>(image.pixelIndex(x, y)));
        }
    }
    return out;
}

QImage turnedHand(int quarterTurnsCw) {
    return placeNearHotSpot(rotated(drawUpHand(), quarterTurnsCw),
                            rotatePoint(kCursorHotSpot, quarterTurnsCw));
}

}  // namespace

QImage drawCursor(HandPose pose) {
    switch (pose) {
        case HandPose::Up:
            return drawUpHand();
        case HandPose::Right:
            return turnedHand(1);
        case HandPose::Down:
            return turnedHand(2);
        case HandPose::Left:
            return turnedHand(3);
        case HandPose::NoMove: {
            QImage image = drawUpHand();
            paintNoMoveSign(image);
            return image;
        }
    }
    return drawUpHand();
}

}  // namespace artgen
