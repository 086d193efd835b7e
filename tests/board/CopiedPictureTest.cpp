// The board drawn from a stored picture's reduced copy (platform/PictureCache) is, pixel for
// pixel, the board drawn after a full load of the file: every tile, the preview and the
// finished picture, for each kind of picture, at device pixel ratios 1 and 2; and a copy that
// was made for another ratio still draws what a full load would.
#include <QPainter>

#include "BoardFixture.h"
#include "platform/PictureCache.h"

namespace boardtest {
namespace {

// Everything the renderer shows of one picture: the preview, every tile, the board of an
// arrangement at two grid sizes one after the other (the second cut made while the board shows
// the first), and the finished picture.
std::vector<QImage> Drawings(BoardRenderer& r, const game::Arrangement& dealt) {
    std::vector<QImage> shown;
    r.cutTiles(dealt.rows(), dealt.columns());
    r.drawArrangement(dealt);
    shown.push_back(r.board());
    shown.push_back(r.preview());
    for (int tile = 0; tile < dealt.cellCount() - 1; ++tile) shown.push_back(r.tileImage(tile));
    r.cutTiles(6, 8);
    r.drawFinishedPicture();
    shown.push_back(r.board());
    return shown;
}

QImage WithAlpha(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, (x + y) % 256));
        }
    }
    return image;
}

struct Kind {
    const char* what;
    const char* name;
    QImage image;
    const char* format;
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"a large JPEG, decoded reduced", "photo.jpg", PatternImage(1200, 1600), "jpeg"},
        {"a picture of the board's size", "board.bmp", PatternImage(240, 320), "bmp"},
        {"a picture with alpha", "alpha.png", WithAlpha(300, 400), "png"},
        {"a small picture, enlarged", "small.bmp", PatternImage(60, 80), "bmp"},
    };
    return kinds;
}

class CopiedPictureTest : public BoardTest, public ::testing::WithParamInterface<qreal> {
protected:
    // The picture loaded from its file for `r`, and its copy written and read back.
    platform::Picture LoadWithCopy(BoardRenderer& r, const QString& path) {
        platform::Picture picture;
        platform::FileStamp stamp;
        EXPECT_TRUE(picture.load(path, &stamp));
        r.setPicture(std::move(picture));
        const platform::PictureCopyKey key{path, stamp, r.pictureSizes(), r.devicePixelRatio()};
        EXPECT_TRUE(cache.store(key, r.picture()));
        std::optional<platform::Picture> copy = cache.fetch(key);
        EXPECT_TRUE(copy && copy->isReducedCopy());
        return copy ? std::move(*copy) : platform::Picture();
    }

    platform::PictureCache cache{dir.filePath(QStringLiteral("cache"))};
    game::Arrangement dealt = game::dealTiles(4, 3, false, random);
};

TEST_P(CopiedPictureTest, DrawsWhatTheFullLoadDraws) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        const QString path = WriteImage(QLatin1String(kind.name), kind.image, kind.format);
        BoardRenderer full, copied;
        full.setDevicePixelRatio(GetParam());
        copied.setDevicePixelRatio(GetParam());
        copied.setPicture(LoadWithCopy(full, path));
        EXPECT_EQ(copied.picture().width(), full.picture().width());
        EXPECT_EQ(copied.picture().height(), full.picture().height());
        EXPECT_EQ(copied.picture().hasAlpha(), full.picture().hasAlpha());
        const std::vector<QImage> expected = Drawings(full, dealt);
        const std::vector<QImage> shown = Drawings(copied, dealt);
        ASSERT_EQ(shown.size(), expected.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i] == expected[i]) << "drawing " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, CopiedPictureTest, ::testing::Values(1.0, 2.0));

// The window moved to a screen of another scale: the copy has no image of that size, so the
// picture is read from its file again and drawn as a full load draws it. Without the file, the
// copy is enlarged rather than nothing drawn.
TEST_F(CopiedPictureTest, AnotherRatioReadsTheFileAgain) {
    const Kind& photo = Kinds().front();
    const QString path = WriteImage(QLatin1String(photo.name), photo.image, photo.format);
    BoardRenderer full, copied;
    copied.setPicture(LoadWithCopy(full, path));
    full.setDevicePixelRatio(2.0);
    copied.setDevicePixelRatio(2.0);
    EXPECT_FALSE(copied.picture().isReducedCopy());
    EXPECT_TRUE(Drawings(copied, dealt) == Drawings(full, dealt));

    BoardRenderer source, orphan;
    orphan.setPicture(LoadWithCopy(source, path));
    ASSERT_TRUE(QFile::remove(path));
    orphan.setDevicePixelRatio(2.0);
    EXPECT_TRUE(orphan.picture().isReducedCopy());
    const std::vector<QImage> shown = Drawings(orphan, dealt);
    EXPECT_EQ(shown[0].size(), QSize(480, 640));
    // The picture's own pixels, not the white of a fresh board: the preview is the whole picture.
    EXPECT_NE(shown[1].pixel(10, 10), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace boardtest
