/*
 * Paints a geometric picture in layers, back to front: a grid of two-coloured cells, small
 * diamonds on the grid's crossings, a round medallion in the middle and a frame along the edges.
 * The layers share one painter and overlap, so their order decides what stays visible. Each helper
 * sets the pen and brushes it needs and relies on nothing left by the one before.
 */
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <numbers>

#include "tools/artgen/Pictures.h"

// Drawn without antialiasing on purpose: flat colours only, so the GIF keeps every one exactly.
namespace artgen {
namespace {

// The cell size divides the picture exactly, 240 / 30 = 8 columns and 320 / 40 = 8 rows, so no
// strip stays uncovered.
constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kCellW = 30;
constexpr int kCellH = 40;

void drawTriangles(QPainter& p) {
    p.setPen(Qt::NoPen);
    for (int row = 0; row < kHeight / kCellH; ++row) {
        for (int col = 0; col < kWidth / kCellW; ++col) {
            const int x = col * kCellW;
            const int y = row * kCellH;
            // Hue walks across the columns and down the rows, so no two cells share colours.
            const int hue = (col * 27 + row * 41) % 360;
            const QColor upper = QColor::fromHsv(hue, 150 + (row % 3) * 30, 240);
            const QColor lower = QColor::fromHsv((hue + 24) % 360, 210, 150 + (col % 2) * 30);
            // The cut alternates like a chessboard: from top right to bottom left in even cells,
            // from top left to bottom right in odd ones.
            const bool slash = (row + col) % 2 == 0;
            const QPoint tl(x, y), tr(x + kCellW, y), bl(x, y + kCellH), br(x + kCellW, y + kCellH);
            p.setBrush(upper);
            p.drawPolygon(slash ? QPolygon({tl, tr, bl}) : QPolygon({tl, tr, br}));
            p.setBrush(lower);
            p.drawPolygon(slash ? QPolygon({tr, br, bl}) : QPolygon({tl, br, bl}));
        }
    }
}

void drawStuds(QPainter& p) {
    p.setPen(Qt::NoPen);
    // Starting at 1 keeps to inner crossings, where four cells meet: 7 x 7 studs, none on the
    // picture's edge.
    for (int row = 1; row < kHeight / kCellH; ++row) {
        for (int col = 1; col < kWidth / kCellW; ++col) {
            const QPoint c(col * kCellW, row * kCellH);
            p.setBrush((row + col) % 2 == 0 ? QColor(255, 255, 255) : QColor(20, 24, 40));
            p.drawPolygon(QPolygon(
                {c + QPoint(0, -5), c + QPoint(4, 0), c + QPoint(0, 5), c + QPoint(-4, 0)}));
        }
    }
}

// A round medallion whose rings are cut into differently coloured sectors, so opposite sides
// of it never look alike.
void drawMedallion(QPainter& p, QPoint centre) {
    // Largest first: each ring is painted as a full disc, and the next one covers its middle,
    // leaving a band 16 pixels wide.
    const int radii[] = {76, 60, 44, 28};
    const int sectors = 8;
    p.setPen(Qt::NoPen);
    for (int ring = 0; ring < 4; ++ring) {
        const int r = radii[ring];
        const QRect box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        p.setBrush(QColor(24, 28, 56));
        // The dark disc reaches 3 pixels beyond the sectors, which leaves a thin line between
        // neighbouring rings.
        p.drawEllipse(box.adjusted(-3, -3, 3, 3));
        for (int s = 0; s < sectors; ++s) {
            const int hue = (s * 45 + ring * 20) % 360;
            const int value = ring % 2 == 0 ? 235 : 190;
            p.setBrush(QColor::fromHsv(hue, ring % 2 == 0 ? 190 : 230, value));
            // Qt measures pie angles in sixteenths of a degree. Eight spans of 45 degrees close
            // the circle, and each ring starts 22 degrees further round than the one outside it.
            p.drawPie(box, (s * 45 + ring * 22) * 16, 45 * 16);
        }
    }
    p.setBrush(QColor(250, 210, 60));
    QPolygon star;
    for (int i = 0; i < 16; ++i) {
        // Sixteen points alternate between radius 19 and 9, giving eight tips. Because y grows
        // downwards, starting at minus a quarter turn puts the first tip straight up, at (0, -19);
        // the next point is (3, -8).
        const double a = i * std::numbers::pi / 8.0 - std::numbers::pi / 2.0;
        const double r = i % 2 == 0 ? 19.0 : 9.0;
        star << centre + QPoint(static_cast<int>(std::lround(std::cos(a) * r)),
                                static_cast<int>(std::lround(std::sin(a) * r)));
    }
    p.drawPolygon(star);
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(centre, 6, 6);
}

void drawFrame(QPainter& p) {
    const QColor navy(24, 28, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawRect(0, 0, kWidth, 6);
    p.drawRect(0, kHeight - 6, kWidth, 6);
    p.drawRect(0, 0, 6, kHeight);
    p.drawRect(kWidth - 6, 0, 6, kHeight);
    const QColor corners[] = {QColor(250, 210, 60), QColor(60, 200, 120), QColor(230, 70, 90),
                              QColor(80, 150, 250)};
    const QPoint at[] = {QPoint(0, 0), QPoint(kWidth - 14, 0), QPoint(0, kHeight - 14),
                         QPoint(kWidth - 14, kHeight - 14)};
    // Colours and positions pair up by index. The 8-pixel square sits 3 pixels inside the 14-pixel
    // navy one, so an even navy edge shows all round.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(navy);
        p.drawRect(QRect(at[i], QSize(14, 14)));
        p.setBrush(corners[i]);
        p.drawRect(QRect(at[i] + QPoint(3, 3), QSize(8, 8)));
    }
}

}  // namespace

QImage drawMosaic() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawTriangles(p);
    drawStuds(p);
    drawMedallion(p, QPoint(kWidth / 2, kHeight / 2));
    drawFrame(p);
    // Painting must end before the image is handed out.
    p.end();
    return image;
}

}  // namespace artgen
