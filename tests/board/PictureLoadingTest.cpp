// Loading pictures: the formats, the open dialog, the stored path, and files that fail.
#include <QBuffer>
#include <QDir>
#include <QFile>

#include "BoardFixture.h"
#include "platform/Picture.h"

namespace boardtest {
namespace {

const QRgb kQuadrants[4] = {qRgb(200, 40, 40), qRgb(40, 200, 40), qRgb(40, 40, 200),
                            qRgb(220, 220, 60)};

QImage Quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, kQuadrants[(y >= height / 2) * 2 + (x >= width / 2)]);
        }
    }
    return image;
}

QByteArray QuadrantGif(int width, int height) {
    std::vector<int> indexes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            indexes.push_back((y >= height / 2) * 2 + (x >= width / 2));
        }
    }
    return MakeGif(width, height, {kQuadrants, kQuadrants + 4}, {indexes});
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

struct FormatCase {
    const char* extension;
    const char* format;  // nullptr: written by hand (GIF)
    int width, height;
};

class FormatTest : public BoardTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, LoadsRecordsItsSizeAndDeals) {
    const FormatCase f = GetParam();
    const QString name = QStringLiteral("picture.") + QString::fromLatin1(f.extension);
    const QString path = f.format ? WriteImage(name, Quadrants(f.width, f.height), f.format)
                                  : WriteBytes(name, QuadrantGif(f.width, f.height));
    ASSERT_TRUE(board.LoadPicture(path));
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(board.HasPicture());
    EXPECT_EQ(board.m_path, path);
    EXPECT_EQ(board.m_width, f.width);
    EXPECT_EQ(board.m_height, f.height);

    board.BuildBoard(false);
    ASSERT_TRUE(board.HasGrid());
    board.ShowFinishedPicture();
    const QImage& whole = surfaces.board.bitmap;
    for (auto [x, y, quadrant] : {std::tuple{60, 80, 0}, std::tuple{180, 80, 1},
                                  std::tuple{60, 240, 2}, std::tuple{180, 240, 3}}) {
        EXPECT_TRUE(Near(whole.pixel(x, y), kQuadrants[quadrant], 12))
            << f.extension << " quadrant " << quadrant;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatTest,
                         ::testing::Values(FormatCase{"bmp", "bmp", 300, 400},
                                           FormatCase{"jpg", "jpeg", 240, 320},
                                           FormatCase{"gif", nullptr, 24, 32},
                                           FormatCase{"tif", "tiff", 640, 480},
                                           FormatCase{"png", "png", 100, 100}),
                         [](const auto& info) { return std::string(info.param.extension); });

TEST_F(BoardTest, GifShowsItsFirstFrame) {
    const std::vector<int> first(6 * 8, 0);
    const std::vector<int> second(6 * 8, 1);
    const QString path =
        WriteBytes(QStringLiteral("two.gif"),
                   MakeGif(6, 8, {qRgb(250, 0, 0), qRgb(0, 0, 250)}, {first, second}));
    platform::Picture picture;
    ASSERT_TRUE(picture.load(path));
    EXPECT_EQ(picture.image().pixel(3, 3), qRgb(250, 0, 0));
}

struct DecodeCase {
    int width, height;
    QSize minimum;  // the decoded picture is at least this big
    bool reduced;
};

class ReducedDecodeTest : public BoardTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(ReducedDecodeTest, LargePhotosAreDecodedSmallerButSharpEnough) {
    const DecodeCase d = GetParam();
    const QString path =
        WriteImage(QStringLiteral("photo.jpg"), Quadrants(d.width, d.height), "jpeg", 85);
    platform::Picture picture;
    ASSERT_TRUE(picture.load(path));
    EXPECT_EQ(picture.width(), d.width);
    EXPECT_EQ(picture.height(), d.height);
    const QSize decoded = picture.image().size();
    EXPECT_GE(decoded.width(), d.minimum.width());
    EXPECT_GE(decoded.height(), d.minimum.height());
    if (d.reduced) {
        EXPECT_LT(decoded.width(), d.width);
        EXPECT_LT(decoded.height(), d.height);
    } else {
        EXPECT_EQ(decoded, QSize(d.width, d.height));
    }
    EXPECT_EQ(picture.image().format(), QImage::Format_RGB32);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReducedDecodeTest,
                         ::testing::Values(DecodeCase{2000, 1500, {480, 640}, true},
                                           DecodeCase{1200, 2400, {480, 640}, true},
                                           DecodeCase{480, 640, {480, 640}, false},
                                           DecodeCase{300, 400, {300, 400}, false}));

TEST_F(BoardTest, OpenDialogStartsInPicsOnlyTheFirstTime) {
    const QString path = WriteImage(QStringLiteral("a.bmp"), Quadrants(300, 400), "bmp");
    AnswerOpenFile({QString(), path, path});
    EXPECT_FALSE(board.OpenPicture());  // cancelled: nothing loaded, no message
    EXPECT_FALSE(board.HasPicture());
    EXPECT_TRUE(board.m_path.isEmpty());
    EXPECT_TRUE(board.OpenPicture());
    EXPECT_TRUE(board.OpenPicture());
    ASSERT_EQ(requests.size(), 3u);
    const QString filter = QStringLiteral(
        "所有支持图像的格式|*.bmp;*.jpg;*.gif;*.tif|Windows位图 (*.bmp)|*.bmp|"
        "JPEG格式图像 (*.jpg)|*.jpg|GIF格式图像 (*.gif)|*.gif|TIFF格式图像 (*.tif)|*.tif|");
    for (const Recorded& r : requests) {
        EXPECT_EQ(r.kind, platform::ModalRequest::OpenFile);
        EXPECT_EQ(r.owner, nullptr);
        EXPECT_EQ(r.openFile.filter, filter);
    }
    EXPECT_EQ(requests[0].openFile.initialDir, QDir::currentPath() + QStringLiteral("/Pics/"));
    EXPECT_TRUE(requests[1].openFile.initialDir.isEmpty());
    EXPECT_TRUE(requests[2].openFile.initialDir.isEmpty());
    EXPECT_FALSE(board.m_firstOpen);
    EXPECT_EQ(board.m_path, path);
    EXPECT_EQ(board.m_width, 300);
    EXPECT_EQ(board.m_height, 400);
}

// A 60000 x 60000 BMP header with almost no pixel data behind it.
QByteArray HugeBmp() {
    QByteArray bmp = QByteArray::fromHex(
        "424d"
        "00000000"
        "00000000"
        "36000000"
        "28000000"
        "60ea0000"
        "60ea0000"
        "0100"
        "1800"
        "00000000"
        "00000000"
        "130b0000"
        "130b0000"
        "00000000"
        "00000000");
    bmp.append(QByteArray(64, '\x7f'));
    return bmp;
}

// A real small JPEG whose frame header is changed to claim 50000 x 50000.
QByteArray HugeJpeg() {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    Quadrants(16, 16).save(&buffer, "jpeg");
    const qsizetype sof = jpeg.indexOf(QByteArray::fromHex("ffc0"));
    if (sof >= 0) {
        jpeg.replace(sof + 5, 4, QByteArray::fromHex("c350c350"));
    }
    return jpeg;
}

struct BadFile {
    const char* name;
    QByteArray bytes;
};

class BadFileTest : public BoardTest, public ::testing::WithParamInterface<BadFile> {
protected:
    // The one box after the request (if any) that chose the file.
    void ExpectOneError(const QString& text) {
        ASSERT_FALSE(requests.empty());
        const Recorded& box = requests.back();
        EXPECT_EQ(requests.size(), requests.front().kind == box.kind ? 1u : 2u);
        EXPECT_EQ(box.kind, platform::ModalRequest::Message);
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.message.text, text);
        EXPECT_EQ(box.message.caption, QStringLiteral("错误"));
        EXPECT_EQ(box.message.icon, platform::MsgIcon::Error);
        EXPECT_EQ(box.message.buttons, platform::MsgButtons::Ok);
    }
};

TEST_P(BadFileTest, FailedChoiceKeepsThePictureAndThePlayableBoard) {
    const QString good = WriteImage(QStringLiteral("good.bmp"), PatternImage(300, 400), "bmp");
    ASSERT_TRUE(board.LoadPicture(good));
    board.BuildBoard(false);
    const std::vector<int> sequence = Sequence();
    const platform::Bitmap* someTile =
        board.CellAt(board.FindBlank()->position == 0 ? 1 : 0)->hBitmap.get();

    AnswerOpenFile({WriteBytes(QString::fromLatin1(GetParam().name), GetParam().bytes)});
    EXPECT_FALSE(board.OpenPicture());
    ExpectOneError(QStringLiteral("无法打开指定的图片"));
    EXPECT_TRUE(board.HasPicture());
    EXPECT_EQ(board.m_path, good);
    EXPECT_EQ(board.m_width, 300);
    EXPECT_EQ(board.m_height, 400);
    EXPECT_EQ(Sequence(), sequence);
    EXPECT_EQ(board.CellAt(board.FindBlank()->position == 0 ? 1 : 0)->hBitmap.get(), someTile);

    // Still playable: a move, the finished picture and a new deal all use the old picture.
    const int blank = board.FindBlank()->position;
    const int neighbour = blank % 3 == 0 ? blank + 1 : blank - 1;
    EXPECT_TRUE(board.MoveTile(neighbour / 3, neighbour % 3));
    board.ShowFinishedPicture();
    EXPECT_TRUE(Near(surfaces.board.bitmap.pixel(120, 160), PatternPixel(150, 200), 40));
    board.FreeGrid();
    board.BuildBoard(true);
    EXPECT_TRUE(board.HasGrid());
    EXPECT_TRUE(board.CheckSolvable(nullptr));
}

TEST_P(BadFileTest, FailedReloadSaysSoAndLoadsNothing) {
    const QString path = WriteBytes(QString::fromLatin1(GetParam().name), GetParam().bytes);
    EXPECT_FALSE(board.LoadPicture(path));
    ExpectOneError(QStringLiteral("无法打开上一次载入的图片"));
    EXPECT_FALSE(board.HasPicture());
    EXPECT_TRUE(board.m_path.isEmpty());
    EXPECT_EQ(board.m_width, 0);

    platform::Picture picture;
    EXPECT_FALSE(picture.load(path));
    EXPECT_TRUE(picture.isNull());
    EXPECT_EQ(picture.width(), 0);
    EXPECT_EQ(picture.height(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest,
                         ::testing::Values(BadFile{"text.bmp", "this is not a picture\n"},
                                           BadFile{"empty.jpg", QByteArray()},
                                           BadFile{"cut.gif", QByteArray("GIF89a\x10")},
                                           BadFile{"huge.bmp", HugeBmp()},
                                           BadFile{"huge.jpg", HugeJpeg()}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             name[name.find('.')] = '_';
                             return name;
                         });

TEST_F(BoardTest, MissingOrOverlongStoredPathIsSilent) {
    EXPECT_FALSE(board.LoadPicture(dir.filePath(QStringLiteral("gone.bmp"))));

    // A real picture at a path of 260 characters or more counts as missing.
    QString folder = dir.path();
    while (folder.size() < 230) {
        folder += QStringLiteral("/") + QString(40, QLatin1Char('d'));
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path =
        folder + QStringLiteral("/") + QString(40, QLatin1Char('p')) + QStringLiteral(".bmp");
    ASSERT_GE(path.size(), 260);
    ASSERT_TRUE(Quadrants(24, 32).save(path, "bmp"));
    EXPECT_FALSE(board.LoadPicture(path));

    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(board.HasPicture());
    EXPECT_TRUE(board.m_path.isEmpty());
}

}  // namespace
}  // namespace boardtest
