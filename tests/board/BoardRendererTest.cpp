// The board's pixels: tiles and frames, scaling, the blank, the strips, the numbers, the
// finished picture, the preview, and pictures with alpha.
#include <QApplication>
#include <QPainter>

#include "BoardFixture.h"
#include "platform/BoardSize.h"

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
    const QImage& image = Board();
    ASSERT_EQ(image.size(), QSize(240, 320));
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x) {
            const QRgb actual = image.pixel(x, y);
            QRgb expected = kBlack;
            if (x < columns * tw && y < rows * th) {
                const int tile = arrangement.tileAt(y / th, x / tw);
                const int dx = x % tw;
                const int dy = y % th;
                const bool frame = dx == 0 || dy == 0 || dx == tw - 1 || dy == th - 1;
                if (tile >= 0 && !frame) {
                    const int homeX = (tile % columns) * tw + dx;
                    const int homeY = (tile / columns) * th + dy;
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
    const QImage& image = Board();
    for (int i = 0; i < arrangement.cellCount(); ++i) {
        if (arrangement.tileAt(i) < 0) {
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
    const QImage dealt = Board().copy();
    renderer.drawFinishedPicture();
    const QImage& whole = Board();
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x) {
            if (std::abs(x - 120) > 2 && std::abs(y - 160) > 2) {
                ASSERT_EQ(whole.pixel(x, y), colours[(y >= 160) * 2 + (x >= 120)]) << x << "," << y;
            }
        }
    }
    // The tiles were cut from that same scaled picture.
    for (int i = 0; i < arrangement.cellCount(); ++i) {
        const int k = arrangement.tileAt(i);
        if (k < 0) {
            continue;
        }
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
    const QImage& tile = renderer.tileImage(0);
    EXPECT_TRUE(IsGrey(tile.pixel(41, 41), 0, 0));
    EXPECT_TRUE(IsGrey(tile.pixel(41, 42), 255, 255));
    const QImage& preview = renderer.preview();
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
        renderer.setShowNumbers(false);
        renderer.drawArrangement(arrangement);
        const QImage plain = Board().copy();
        renderer.setShowNumbers(true);
        renderer.drawArrangement(arrangement);
        const QImage numbered = Board().copy();

        // The same numbers drawn here, independently, with their box at (left + 1, top + 1).
        QImage expected = plain;
        QPainter painter(&expected);
        QFont font = QApplication::font();
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(QColor(255, 0, 255));
        for (int i = 0; i < arrangement.cellCount(); ++i) {
            const int tile = arrangement.tileAt(i);
            if (tile < 0) {
                continue;
            }
            const QRect box((i % columns) * renderer.tileWidth() + 1,
                            (i / columns) * renderer.tileHeight() + 1, 200, 200);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::number(tile + 1));
        }
        painter.end();
        EXPECT_EQ(numbered, expected);

        // Every changed pixel has exactly the hint colour; each tile has some, the blank none.
        for (int i = 0; i < arrangement.cellCount(); ++i) {
            const QRect cellRect((i % columns) * renderer.tileWidth(),
                                 (i / columns) * renderer.tileHeight(), renderer.tileWidth(),
                                 renderer.tileHeight());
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
            EXPECT_EQ(changed > 0, arrangement.tileAt(i) >= 0) << "cell " << i;
        }

        // A colour change redraws the same arrangement in the new colour.
        renderer.setNumberColor(QColor(0, 255, 255));
        renderer.drawArrangement(arrangement);
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 240; ++x) {
                const bool inNumber = numbered.pixel(x, y) != plain.pixel(x, y);
                ASSERT_EQ(Board().pixel(x, y), inNumber ? qRgb(0, 255, 255) : plain.pixel(x, y));
            }
        }
        renderer.setNumberColor(QColor(255, 0, 255));
    }
}

TEST_F(BoardTest, FinishedPictureCoversTheWholeBoard) {
    const QImage picture = PatternImage(240, 320);
    renderer.setShowNumbers(true);
    DealPicture(picture, 3, 7);
    const QImage preview = renderer.preview().copy();
    renderer.drawFinishedPicture();
    // No frames, no numbers, no strip, and the blank's part of the picture too.
    EXPECT_EQ(Board(), picture);
    EXPECT_EQ(renderer.preview(), preview);
    EXPECT_TRUE(renderer.hasTilesFor(arrangement));
}

// Left half transparent, right half opaque green, with a half-transparent blue band low down.
QImage PictureWithAlpha() {
    QImage image(240, 320, QImage::Format_ARGB32);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x) {
            QRgb pixel = x < 120 ? qRgba(0, 0, 0, 0) : qRgba(20, 200, 20, 255);
            if (y >= 290 && y < 310) pixel = qRgba(20, 20, 220, 128);
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

TEST_F(BoardTest, PictureWithAlphaIsBlendedOverWhite) {
    DealPicture(PictureWithAlpha(), 4, 3);
    for (int k = 0; k < 11; ++k) {
        if (k % 3 != 1) {
            const QRgb expected = k % 3 == 0 ? qRgb(255, 255, 255) : qRgb(20, 200, 20);
            EXPECT_EQ(renderer.tileImage(k).pixel(40, 40), expected) << "tile " << k;
        }
    }
    EXPECT_EQ(renderer.preview().pixel(10, 100), qRgb(255, 255, 255));
    EXPECT_EQ(renderer.preview().pixel(130, 100), qRgb(20, 200, 20));
    // Half-transparent blue over white is a light blue, the same on both halves.
    const QRgb band = renderer.tileImage(9).pixel(40, 60);
    EXPECT_EQ(renderer.tileImage(10).pixel(40, 60), band);
    EXPECT_GT(qRed(band), 120);
    EXPECT_LT(qRed(band), 150);
    EXPECT_GT(qBlue(band), 230);
}

// What the renderer shows of a picture with alpha on a 4 x 3 board with numbers: every tile,
// the preview, the dealt board and the finished picture.
std::vector<QImage> Shown(BoardRenderer& r, const game::Arrangement& dealt) {
    r.setShowNumbers(true);
    r.cutTiles(dealt.rows(), dealt.columns());
    std::vector<QImage> shown;
    for (int tile = 0; tile + 1 < dealt.cellCount(); ++tile) shown.push_back(r.tileImage(tile));
    shown.push_back(r.preview());
    r.drawArrangement(dealt);
    shown.push_back(r.board());
    r.drawFinishedPicture();
    shown.push_back(r.board());
    return shown;
}

enum class Before { Photo, OwnDeal, OwnFinish, OtherGrid };

struct AlphaCase {
    const char* what;
    Before before;
};

void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.what; }

class PictureWithAlphaTest : public BoardTest, public ::testing::WithParamInterface<AlphaCase> {
protected:
    platform::Picture Load(const QString& path) {
        platform::Picture picture;
        EXPECT_TRUE(picture.load(path));
        return picture;
    }
};

// Whatever the board and preview showed before, a picture with alpha is blended over white: it
// shows the pixels of its first board in a fresh window, with one number per tile and one black
// blank, at every deal.
TEST_P(PictureWithAlphaTest, ShowsTheSamePixelsWhateverCameBefore) {
    // The GIF's left half is see-through (its palette colour black), its right half red above
    // blue; it is enlarged to the board with smoothing.
    std::vector<int> halves(24 * 32);
    for (int i = 0; i < 24 * 32; ++i) {
        halves[static_cast<size_t>(i)] = i % 24 < 12 ? 0 : 1 + i / (24 * 16);
    }
    const QString pictures[] = {
        WriteImage(QStringLiteral("alpha.png"), PictureWithAlpha(), "png"),
        WriteBytes(
            QStringLiteral("alpha.gif"),
            MakeGif(24, 32, {qRgb(0, 0, 0), qRgb(200, 30, 30), qRgb(30, 30, 200)}, {halves}, 0)),
    };
    const QString photo = WriteImage(QStringLiteral("photo.bmp"), PatternImage(300, 400), "bmp");
    const game::Arrangement dealt = game::dealTiles(4, 3, false, random);
    for (const QString& path : pictures) {
        SCOPED_TRACE(path.toStdString());
        BoardRenderer fresh;
        fresh.setNumberColor(QColor(255, 0, 255));
        fresh.setPicture(Load(path));
        ASSERT_TRUE(fresh.picture().hasAlpha());
        const std::vector<QImage> expected = Shown(fresh, dealt);

        BoardRenderer r;
        r.setNumberColor(QColor(255, 0, 255));
        r.setShowNumbers(true);
        switch (GetParam().before) {
            case Before::Photo:
                r.setPicture(Load(photo));
                r.cutTiles(4, 3);
                r.drawArrangement(game::dealTiles(4, 3, false, random));
                r.setPicture(Load(path));
                break;
            case Before::OwnDeal:
                r.setPicture(Load(path));
                r.cutTiles(4, 3);
                r.drawArrangement(game::dealTiles(4, 3, false, random));
                break;
            case Before::OwnFinish:
                r.setPicture(Load(path));
                r.cutTiles(4, 3);
                r.drawArrangement(dealt);
                r.drawFinishedPicture();
                break;
            case Before::OtherGrid:
                r.setPicture(Load(path));
                r.cutTiles(10, 8);
                r.drawArrangement(game::dealTiles(10, 8, false, random));
                break;
        }
        const std::vector<QImage> shown = Shown(r, dealt);
        ASSERT_EQ(shown.size(), expected.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i] == expected[i]) << "drawing " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Before, PictureWithAlphaTest,
    ::testing::Values(AlphaCase{"a photo's numbered board", Before::Photo},
                      AlphaCase{"its own numbered deal, as 重新排列 deals again", Before::OwnDeal},
                      AlphaCase{"its own finished picture", Before::OwnFinish},
                      AlphaCase{"a board of another grid", Before::OtherGrid}),
    [](const auto& info) {
        switch (info.param.before) {
            case Before::Photo:
                return std::string("AfterAPhoto");
            case Before::OwnDeal:
                return std::string("AfterItsOwnDeal");
            case Before::OwnFinish:
                return std::string("AfterItsFinishedPicture");
            case Before::OtherGrid:
                return std::string("AfterAnotherGrid");
        }
        return std::string();
    });

TEST_F(BoardTest, CutWithoutPictureChangesNothing) {
    const qint64 boardKey = Board().cacheKey();
    const qint64 previewKey = renderer.preview().cacheKey();
    renderer.cutTiles(4, 3);
    arrangement = game::dealTiles(4, 3, false, random);
    EXPECT_FALSE(renderer.hasTilesFor(arrangement));
    renderer.drawArrangement(arrangement);
    renderer.drawFinishedPicture();
    EXPECT_EQ(Board().cacheKey(), boardKey);
    EXPECT_EQ(renderer.preview().cacheKey(), previewKey);
    // The fresh surfaces are white, as the window first shows them.
    EXPECT_EQ(Board().size(), QSize(240, 320));
    EXPECT_EQ(Board().pixel(100, 100), qRgb(255, 255, 255));
    EXPECT_EQ(renderer.preview().size(), QSize(144, 192));
}

// A move redraws the board: the tile's picture now shows in the old blank, the new blank is black.
TEST_F(BoardTest, MovedTileIsDrawnInItsNewCell) {
    DealPicture(PatternImage(240, 320), 4, 3);
    Arrange({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1});
    const QImage before = Board().copy();
    ASSERT_TRUE(arrangement.slide(3, 1));
    renderer.drawArrangement(arrangement);
    EXPECT_EQ(Board().copy(160, 240, 80, 80), before.copy(80, 240, 80, 80));
    QImage black(80, 80, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(Board().copy(80, 240, 80, 80), black);
}

struct Geometry {
    int rows, columns, tileWidth, tileHeight;
};

class TileGeometryTest : public BoardTest, public ::testing::WithParamInterface<Geometry> {};

TEST_P(TileGeometryTest, TilesHaveTheBoardDividedSize) {
    const Geometry g = GetParam();
    DealPicture(PatternImage(240, 320), g.rows, g.columns);
    EXPECT_EQ(renderer.tileWidth(), g.tileWidth);
    EXPECT_EQ(renderer.tileHeight(), g.tileHeight);
    EXPECT_EQ(platform::tileWidthFor(g.columns), g.tileWidth);
    EXPECT_EQ(platform::tileHeightFor(g.rows), g.tileHeight);
    // One image for every tile but the last, whose cell is the blank.
    for (int k = 0; k + 1 < g.rows * g.columns; ++k) {
        EXPECT_EQ(renderer.tileImage(k).size(), QSize(g.tileWidth, g.tileHeight));
        EXPECT_EQ(renderer.tileImage(k).format(), QImage::Format_RGB32);
    }
    EXPECT_TRUE(renderer.tileImage(g.rows * g.columns - 1).isNull());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TileGeometryTest,
                         ::testing::Values(Geometry{4, 3, 80, 80}, Geometry{10, 8, 30, 32},
                                           Geometry{3, 3, 80, 106}, Geometry{4, 7, 34, 80},
                                           Geometry{9, 5, 48, 35}));

}  // namespace
}  // namespace boardtest
