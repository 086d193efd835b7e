// The board at a device pixel ratio above 1 (a scaled screen): sharp frames, the picture scaled
// to the device pixels, digits drawn from the font at the device resolution; and a move drawn
// cell by cell gives the same pixels as the whole board drawn again, at every ratio.
#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <cstring>

#include "BoardFixture.h"

namespace boardtest {
namespace {

constexpr QRgb kBlack = 0xFF000000;

int ToDevice(int logical, qreal ratio) { return qRound(logical * ratio); }

// Whether two boards of the same size differ only inside the logical region.
bool SameOutside(const QRegion& region, const QImage& a, const QImage& b) {
    const qreal ratio = a.devicePixelRatio();
    QRegion inside;
    for (const QRect& r : region) {
        inside += QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio)
                      .toAlignedRect();
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (lineA[x] != lineB[x] && !inside.contains(QPoint(x, y))) return false;
        }
    }
    return true;
}

// The board's pixels as the same renderer would draw them whole; an independent renderer, so
// that the one under test keeps what it drew between moves.
class MoveRedrawTest : public BoardTest, public ::testing::WithParamInterface<qreal> {
protected:
    void SetUpPictures(int rows, int columns) {
        const QImage picture = PatternImage(240, 320);
        for (BoardRenderer* r : {&renderer, &reference}) {
            r->setDevicePixelRatio(GetParam());
        }
        DealPicture(picture, rows, columns);
        platform::Picture copy = renderer.picture();
        reference.setPicture(std::move(copy));
        reference.cutTiles(rows, columns);
    }
    void Match(const char* what, int step) {
        reference.setShowNumbers(renderer.showNumbers());
        reference.setNumberColor(renderer.numberColor());
        reference.drawArrangement(arrangement);
        ASSERT_EQ(Board().size(), reference.board().size());
        ASSERT_TRUE(Board() == reference.board()) << what << " after step " << step;
    }

    BoardRenderer reference;
};

TEST_P(MoveRedrawTest, MovesDrawnCellByCellMatchTheWholeBoardDrawn) {
    const qreal ratio = GetParam();
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                              QColor(201, 117, 40)};
    for (auto [rows, columns] : {std::pair{10, 8}, std::pair{9, 5}, std::pair{3, 7}}) {
        SCOPED_TRACE(rows * 100 + columns);
        SetUpPictures(rows, columns);
        renderer.setShowNumbers(true);
        renderer.drawArrangement(arrangement);
        QImage before(Board().size(), Board().format());
        before.setDevicePixelRatio(ratio);
        std::uint32_t seed = 7;
        for (int step = 0; step < 400; ++step) {
            // Every 40 moves another colour, numbers on and off in turn: those redraw whole.
            if (step % 40 == 0) {
                renderer.setNumberColor(colours[(step / 40) % 4]);
                renderer.setShowNumbers((step / 40) % 3 != 2);
                EXPECT_EQ(renderer.drawChanges(arrangement), QRegion(0, 0, 240, 320));
                Match("a setting change", step);
            }
            // A random tile beside the gap slides into it.
            const int blank = *arrangement.blankIndex();
            const int br = blank / columns;
            const int bc = blank % columns;
            int row = br;
            int column = bc;
            do {
                seed = seed * 1664525u + 1013904223u;
                row = br;
                column = bc;
                switch ((seed >> 16) % 4) {
                    case 0:
                        --row;
                        break;
                    case 1:
                        ++row;
                        break;
                    case 2:
                        --column;
                        break;
                    default:
                        ++column;
                        break;
                }
            } while (!arrangement.contains(row, column));
            ASSERT_TRUE(arrangement.slide(row, column));
            std::memcpy(before.bits(), Board().constBits(),
                        static_cast<size_t>(before.sizeInBytes()));
            const QRegion changed = renderer.drawChanges(arrangement);

            // Just the two cells (with a pixel around them where cells round to device pixels).
            const int margin = ratio == std::floor(ratio) ? 0 : 1;
            const QRegion cells =
                (QRegion(renderer.cellRect(blank)) + renderer.cellRect(row * columns + column))
                    .boundingRect()
                    .adjusted(-margin, -margin, margin, margin) &
                QRect(0, 0, 240, 320);
            ASSERT_EQ(changed, cells) << "step " << step;
            Match("a move", step);
            if (HasFailure()) return;
            // Nothing outside the region changed.
            ASSERT_TRUE(SameOutside(changed, before, Board())) << "step " << step;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, MoveRedrawTest, ::testing::Values(1.0, 2.0, 1.5));

// A board that showed something else than an arrangement is drawn whole by the next move.
TEST_F(BoardTest, ChangesAfterTheFinishedPictureRedrawTheWholeBoard) {
    DealPicture(PatternImage(240, 320), 4, 3);
    renderer.drawFinishedPicture();
    EXPECT_EQ(renderer.drawChanges(arrangement), QRegion(0, 0, 240, 320));
    const QImage incremental = Board().copy();
    renderer.drawArrangement(arrangement);
    EXPECT_EQ(incremental, Board());
    // Nothing to draw for a grid the tiles were not cut for.
    EXPECT_TRUE(renderer.drawChanges(game::dealTiles(3, 3, false, random)).isEmpty());
}

class ScaledBoardTest : public BoardTest, public ::testing::WithParamInterface<qreal> {};

// Each tile's frame is exactly one logical pixel of black at its edges, and right inside it is
// the picture scaled to the device pixels: no grey column blended from black and picture, no
// picture enlarged from the logical size.
TEST_P(ScaledBoardTest, FramesAreSharpAndThePictureHasTheDeviceResolution) {
    const qreal ratio = GetParam();
    renderer.setDevicePixelRatio(ratio);
    const QImage picture = PatternImage(240, 320);
    for (auto [rows, columns] : {std::pair{4, 3}, std::pair{9, 5}}) {
        SCOPED_TRACE(rows * 100 + columns);
        DealPicture(picture, rows, columns);
        const QImage& board = Board();
        ASSERT_EQ(board.size(), QSize(ToDevice(240, ratio), ToDevice(320, ratio)));
        EXPECT_EQ(board.devicePixelRatio(), ratio);
        EXPECT_EQ(renderer.preview().size(), QSize(ToDevice(144, ratio), ToDevice(192, ratio)));
        EXPECT_EQ(renderer.preview().devicePixelRatio(), ratio);
        const QImage scaled =
            picture.scaled(board.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int tw = 240 / columns;
        const int th = 320 / rows;
        const int w = ToDevice(tw, ratio);
        const int h = ToDevice(th, ratio);
        const int frame = ToDevice(1, ratio);
        for (int i = 0; i < arrangement.cellCount(); ++i) {
            const int tile = arrangement.tileAt(i);
            if (tile < 0) continue;
            const int x0 = ToDevice((i % columns) * tw, ratio);
            const int y0 = ToDevice((i / columns) * th, ratio);
            const int hx = ToDevice((tile % columns) * tw, ratio);
            const int hy = ToDevice((tile / columns) * th, ratio);
            for (int dy = 0; dy < h; ++dy) {
                for (int dx = 0; dx < w; ++dx) {
                    const bool inFrame =
                        dx < frame || dy < frame || dx >= w - frame || dy >= h - frame;
                    const QRgb expected = inFrame ? kBlack : scaled.pixel(hx + dx, hy + dy);
                    ASSERT_EQ(board.pixel(x0 + dx, y0 + dy), expected)
                        << "cell " << i << " at " << dx << "," << dy;
                }
            }
        }
        // The strip below the last row and the blank stay black.
        const int stripTop = ToDevice(rows * th, ratio) + 1;
        for (int y = stripTop; y < board.height(); ++y) {
            ASSERT_EQ(board.pixel(board.width() / 2, y), kBlack) << y;
        }
    }
}

// The digits come from the font at the device resolution: exactly the same number drawn with
// the font at ratio x its size, every pixel in the hint colour, not the logical digits enlarged.
TEST_P(ScaledBoardTest, NumbersAreDrawnAtTheDeviceResolution) {
    const qreal ratio = GetParam();
    renderer.setDevicePixelRatio(ratio);
    DealPicture(PatternImage(240, 320), 4, 3);
    renderer.setShowNumbers(false);
    renderer.drawArrangement(arrangement);
    QImage plain = Board().copy();
    plain.setDevicePixelRatio(1.0);
    renderer.setShowNumbers(true);
    renderer.drawArrangement(arrangement);
    QImage numbered = Board().copy();
    numbered.setDevicePixelRatio(1.0);

    QImage expected = plain;
    QPainter painter(&expected);
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    if (font.pixelSize() > 0) {
        font.setPixelSize(qRound(font.pixelSize() * ratio));
    } else {
        font.setPointSizeF(font.pointSizeF() * ratio);
    }
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 255));
    const int inset = ToDevice(1, ratio);
    for (int i = 0; i < arrangement.cellCount(); ++i) {
        const int tile = arrangement.tileAt(i);
        if (tile < 0) continue;
        const QRect box(ToDevice((i % 3) * 80, ratio) + inset,
                        ToDevice((i / 3) * 80, ratio) + inset, 400, 400);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::number(tile + 1));
    }
    painter.end();
    EXPECT_EQ(numbered, expected);

    // Every changed pixel has the hint colour, and the strokes are not blocks of ratio x ratio.
    int changed = 0;
    int partBlocks = 0;
    const int block = ToDevice(1, ratio);
    for (int by = 0; by + block <= numbered.height(); by += block) {
        for (int bx = 0; bx + block <= numbered.width(); bx += block) {
            int set = 0;
            for (int y = by; y < by + block; ++y) {
                for (int x = bx; x < bx + block; ++x) {
                    if (numbered.pixel(x, y) == plain.pixel(x, y)) continue;
                    ASSERT_EQ(numbered.pixel(x, y), qRgb(255, 0, 255)) << x << "," << y;
                    ++set;
                }
            }
            changed += set;
            partBlocks += set > 0 && set < block * block;
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_GT(partBlocks, 0);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledBoardTest, ::testing::Values(2.0, 3.0));

TEST_F(BoardTest, RatioChangeCutsTheTilesAgainAtTheNewSize) {
    DealPicture(PatternImage(240, 320), 4, 3);
    const QImage atOne = Board().copy();
    EXPECT_FALSE(renderer.setDevicePixelRatio(1.0));
    EXPECT_TRUE(renderer.setDevicePixelRatio(2.0));
    EXPECT_EQ(renderer.tileImage(0).size(), QSize(160, 160));
    renderer.drawArrangement(arrangement);
    EXPECT_EQ(Board().size(), QSize(480, 640));
    // Back at 1, the board is exactly what it was.
    EXPECT_TRUE(renderer.setDevicePixelRatio(1.0));
    renderer.drawArrangement(arrangement);
    EXPECT_EQ(Board(), atOne);
    EXPECT_EQ(Board().devicePixelRatio(), 1.0);
    // Nonsense ratios are taken as 1.
    for (qreal bad : {0.0, -2.0, std::nan(""), 100.0}) {
        EXPECT_FALSE(renderer.setDevicePixelRatio(bad)) << bad;
        EXPECT_EQ(renderer.devicePixelRatio(), 1.0);
    }
}

}  // namespace
}  // namespace boardtest
