// The board's pixels: tiles and frames, scaling, the blank, the strips, the numbers, the
// finished picture, the preview, and pictures with alpha.
#include <QApplication>
#include <QPainter>

#include "BoardFixture.h"

namespace boardtest {
namespace {

constexpr QRgb kBlack = 0xFF000000;

bool IsGrey(QRgb p, int low, int high) {
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= low && qRed(p) <= high;
}

struct Size {
    int rows, columns;
};

class BoardPixelsTest : public BoardTest, public ::testing::WithParamInterface<Size> {};

// Every board pixel: a tile shows its home block of the picture inside a black frame, the
// blank is black, and so is any strip that belongs to no cell.
TEST_P(BoardPixelsTest, PictureOfBoardSizeIsCutPixelForPixel) {
    const auto [rows, columns] = GetParam();
    DealPicture(PatternImage(240, 320), rows, columns);
    const int tw = 240 / columns;
    const int th = 320 / rows;
    const QImage& image = surfaces.board.bitmap;
    ASSERT_EQ(image.size(), QSize(240, 320));
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x) {
            const QRgb actual = image.pixel(x, y);
            QRgb expected = kBlack;
            if (x < columns * tw && y < rows * th) {
                const PicCell* cell = board.CellAt(y / th, x / tw);
                const int dx = x % tw;
                const int dy = y % th;
                const bool frame = dx == 0 || dy == 0 || dx == tw - 1 || dy == th - 1;
                if (cell->tileNumber >= 0 && !frame) {
                    const int homeX = (cell->tileNumber % columns) * tw + dx;
                    const int homeY = (cell->tileNumber / columns) * th + dy;
                    expected = PatternPixel(homeX, homeY);
                }
            }
            ASSERT_EQ(actual, expected) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardPixelsTest,
                         ::testing::Values(Size{4, 3}, Size{3, 3}, Size{4, 7}, Size{10, 8},
                                           Size{7, 5}, Size{9, 6}, Size{6, 4}));

TEST_F(BoardTest, LargerPictureIsHalvedWithSmoothing) {
    DealPicture(Checkerboard(480, 640), 4, 3);
    // Black and white single pixels average to grey; an unsmoothed copy would keep them pure.
    const QImage& image = surfaces.board.bitmap;
    for (int i = 0; i < board.CellCount(); ++i) {
        if (board.CellAt(i)->tileNumber < 0) {
            continue;
        }
        const int left = (i % 3) * 80;
        const int top = (i / 3) * 80;
        for (int y = top + 1; y < top + 79; ++y) {
            for (int x = left + 1; x < left + 79; ++x) {
                ASSERT_TRUE(IsGrey(image.pixel(x, y), 96, 160)) << x << "," << y;
            }
        }
    }
}

TEST_F(BoardTest, OtherProportionsAreSqueezedToTheBoard) {
    // Four quadrants of an 800 x 600 picture land on the board's four quadrants.
    QImage picture(800, 600, QImage::Format_RGB32);
    const QRgb colours[4] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200),
                             qRgb(200, 200, 30)};
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            picture.setPixel(x, y, colours[(y >= 300) * 2 + (x >= 400)]);
        }
    }
    DealPicture(picture, 4, 3);
    const QImage dealt = surfaces.board.bitmap.copy();
    board.ShowFinishedPicture();
    const QImage& whole = surfaces.board.bitmap;
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x) {
            if (std::abs(x - 120) > 2 && std::abs(y - 160) > 2) {
                ASSERT_EQ(whole.pixel(x, y), colours[(y >= 160) * 2 + (x >= 120)]) << x << "," << y;
            }
        }
    }
    // The tiles were cut from that same scaled picture.
    for (int i = 0; i < board.CellCount(); ++i) {
        const PicCell* cell = board.CellAt(i);
        if (cell->tileNumber < 0) {
            continue;
        }
        const int k = cell->tileNumber;
        for (int dy = 1; dy < 79; ++dy) {
            for (int dx = 1; dx < 79; ++dx) {
                ASSERT_EQ(dealt.pixel((i % 3) * 80 + dx, (i / 3) * 80 + dy),
                          whole.pixel((k % 3) * 80 + dx, (k / 3) * 80 + dy));
            }
        }
    }
}

TEST_F(BoardTest, PreviewIsAlwaysSmoothedToItsSize) {
    DealPicture(Checkerboard(240, 320), 4, 3);
    // The board takes the picture unsmoothed, the preview smoothed.
    const PicCell* tile = board.CellAt(0)->hBitmap ? board.CellAt(0) : board.CellAt(1);
    EXPECT_TRUE(IsGrey(tile->hBitmap->pixel(41, 41), 0, 0));
    EXPECT_TRUE(IsGrey(tile->hBitmap->pixel(41, 42), 255, 255));
    const QImage& preview = surfaces.preview.bitmap;
    ASSERT_EQ(preview.size(), QSize(144, 192));
    for (int y = 0; y < 192; ++y) {
        for (int x = 0; x < 144; ++x) {
            ASSERT_TRUE(IsGrey(preview.pixel(x, y), 40, 215)) << x << "," << y;
        }
    }
}

TEST_F(BoardTest, NumbersAreDrawnInTheHintColourAtTheTileCorner) {
    for (auto [rows, columns] : {std::pair{4, 3}, std::pair{10, 8}}) {
        SCOPED_TRACE(rows * 100 + columns);
        DealPicture(PatternImage(240, 320), rows, columns);
        board.m_showNumbers = false;
        board.RenderBoard();
        const QImage plain = surfaces.board.bitmap.copy();
        board.m_showNumbers = true;
        board.RenderBoard();
        const QImage numbered = surfaces.board.bitmap.copy();

        // The same numbers drawn here, independently, with their box at (left + 1, top + 1).
        QImage expected = plain;
        QPainter painter(&expected);
        QFont font = QApplication::font();
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(QColor(255, 0, 255));
        for (int i = 0; i < board.CellCount(); ++i) {
            const PicCell* cell = board.CellAt(i);
            if (cell->tileNumber < 0) {
                continue;
            }
            const QRect box((i % columns) * board.m_tileWidth + 1,
                            (i / columns) * board.m_tileHeight + 1, 200, 200);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                             QString::number(cell->tileNumber + 1));
        }
        painter.end();
        EXPECT_EQ(numbered, expected);

        // Every changed pixel has exactly the hint colour; each tile has some, the blank none.
        for (int i = 0; i < board.CellCount(); ++i) {
            const QRect cellRect((i % columns) * board.m_tileWidth,
                                 (i / columns) * board.m_tileHeight, board.m_tileWidth,
                                 board.m_tileHeight);
            int changed = 0;
            for (int y = cellRect.top(); y <= cellRect.bottom(); ++y) {
                for (int x = cellRect.left(); x <= cellRect.right(); ++x) {
                    if (numbered.pixel(x, y) != plain.pixel(x, y)) {
                        ASSERT_EQ(numbered.pixel(x, y), qRgb(255, 0, 255));
                        ASSERT_GT(x, cellRect.left());
                        ASSERT_GT(y, cellRect.top());
                        ++changed;
                    }
                }
            }
            EXPECT_EQ(changed > 0, board.CellAt(i)->tileNumber >= 0) << "cell " << i;
        }

        // A colour change redraws the same arrangement in the new colour.
        board.m_hintColor = platform::MakeColor(0, 255, 255);
        board.RenderBoard();
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 240; ++x) {
                const bool inNumber = numbered.pixel(x, y) != plain.pixel(x, y);
                ASSERT_EQ(surfaces.board.bitmap.pixel(x, y),
                          inNumber ? qRgb(0, 255, 255) : plain.pixel(x, y));
            }
        }
        board.m_hintColor = platform::MakeColor(255, 0, 255);
    }
}

TEST_F(BoardTest, FinishedPictureCoversTheWholeBoard) {
    const QImage picture = PatternImage(240, 320);
    board.m_showNumbers = true;
    DealPicture(picture, 3, 7);
    const QImage preview = surfaces.preview.bitmap.copy();
    board.ShowFinishedPicture();
    // No frames, no numbers, no strip, and the blank's part of the picture too.
    EXPECT_EQ(surfaces.board.bitmap, picture);
    EXPECT_EQ(surfaces.preview.bitmap, preview);
    EXPECT_TRUE(board.HasGrid());
}

TEST_F(BoardTest, PictureWithAlphaIsBlendedOverWhatTheSurfacesHeld) {
    QImage opaque(240, 320, QImage::Format_RGB32);
    opaque.fill(qRgb(220, 20, 20));
    // Left half transparent, right half opaque green.
    QImage alpha(240, 320, QImage::Format_ARGB32);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x) {
            alpha.setPixel(x, y, x < 120 ? qRgba(0, 0, 0, 0) : qRgba(20, 200, 20, 255));
        }
    }

    // Over the white surfaces of a fresh window.
    DealPicture(alpha, 4, 3);
    for (int i = 0; i < board.CellCount(); ++i) {
        const PicCell* cell = board.CellAt(i);
        if (cell->tileNumber >= 0 && cell->tileNumber % 3 != 1) {
            const QRgb expected =
                cell->tileNumber % 3 == 0 ? qRgb(255, 255, 255) : qRgb(20, 200, 20);
            EXPECT_EQ(cell->hBitmap->pixel(40, 40), expected) << "tile " << cell->tileNumber;
        }
    }
    EXPECT_EQ(surfaces.preview.bitmap.pixel(10, 100), qRgb(255, 255, 255));
    EXPECT_EQ(surfaces.preview.bitmap.pixel(130, 100), qRgb(20, 200, 20));

    // Over an earlier board and preview: the transparent half keeps what they showed.
    DealPicture(opaque, 4, 3);
    const QImage earlierBoard = surfaces.board.bitmap.copy();
    DealPicture(alpha, 4, 3);
    EXPECT_EQ(surfaces.preview.bitmap.pixel(10, 100), qRgb(220, 20, 20));
    EXPECT_EQ(surfaces.preview.bitmap.pixel(130, 100), qRgb(20, 200, 20));
    for (int i = 0; i < board.CellCount(); ++i) {
        const PicCell* cell = board.CellAt(i);
        if (cell->tileNumber < 0) {
            continue;
        }
        const int homeLeft = (cell->tileNumber % 3) * 80;
        const int homeTop = (cell->tileNumber / 3) * 80;
        for (int dy = 1; dy < 79; ++dy) {
            for (int dx = 1; dx < 79; ++dx) {
                const int x = homeLeft + dx;
                const QRgb expected =
                    x < 120 ? earlierBoard.pixel(x, homeTop + dy) : qRgb(20, 200, 20);
                ASSERT_EQ(cell->hBitmap->pixel(dx, dy), expected) << x << "," << homeTop + dy;
            }
        }
    }
}

TEST_F(BoardTest, BuildBoardWithoutPictureOrSurfacesChangesNothing) {
    board.m_tileWidth = 17;
    const qint64 boardKey = surfaces.board.bitmap.cacheKey();
    const qint64 previewKey = surfaces.preview.bitmap.cacheKey();
    board.BuildBoard(true);
    EXPECT_FALSE(board.HasGrid());
    EXPECT_EQ(board.m_tileWidth, 17);
    EXPECT_EQ(surfaces.board.bitmap.cacheKey(), boardKey);
    EXPECT_EQ(surfaces.preview.bitmap.cacheKey(), previewKey);

    // With a picture but before the window has made its surfaces: no deal either.
    const QString path = WriteImage(QStringLiteral("p.bmp"), PatternImage(240, 320), "bmp");
    ASSERT_TRUE(board.LoadPicture(path));
    surfaces.board.release();
    board.BuildBoard(false);
    EXPECT_FALSE(board.HasGrid());
    board.RenderBoard();
    board.ShowFinishedPicture();
    EXPECT_TRUE(surfaces.board.bitmap.isNull());
}

}  // namespace
}  // namespace boardtest
