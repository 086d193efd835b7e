// Bringing pictures in from files: the open dialog, the stored picture, and files that fail.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "app/PictureOpener.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestFiles.h"

namespace {

using testfiles::Quadrants;

class PictureOpenerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString WriteImage(const QString& name, const QImage& image, const char* format) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(QImageWriter(path, format).write(image));
        return path;
    }
    QString WriteBytes(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The next file dialogs are answered with these paths in turn (empty: cancel).
    void AnswerOpenFile(const std::vector<QString>& paths) {
        for (const QString& path : paths) {
            script.fileAnswers.push_back(ModalScript::DialogAnswer(
                path.isEmpty() ? QDialog::Rejected : QDialog::Accepted, path));
        }
    }

    QTemporaryDir dir;
    ModalScript script;
    PictureOpener opener{QStringLiteral("/samples/Pics/")};
};

TEST_F(PictureOpenerTest, OpenDialogStartsInPicsOnlyTheFirstTime) {
    const QString path = WriteImage(QStringLiteral("a.bmp"), Quadrants(300, 400), "bmp");
    AnswerOpenFile({QString(), path, path});
    EXPECT_FALSE(opener.choose());  // cancelled: nothing loaded, no message
    EXPECT_FALSE(opener.firstOpen());
    EXPECT_TRUE(opener.choose());
    const std::optional<OpenedPicture> opened = opener.choose();
    ASSERT_EQ(script.requests.size(), 3u);
    // The labels as the player sees them, each pattern in both cases.
    const QStringList filters = {
        QStringLiteral("所有支持图像的格式 (*.bmp *.BMP *.jpg *.JPG *.gif *.GIF *.tif *.TIF)"),
        QStringLiteral("Windows位图 (*.bmp) (*.bmp *.BMP)"),
        QStringLiteral("JPEG格式图像 (*.jpg) (*.jpg *.JPG)"),
        QStringLiteral("GIF格式图像 (*.gif) (*.gif *.GIF)"),
        QStringLiteral("TIFF格式图像 (*.tif) (*.tif *.TIF)"),
    };
    for (const platform::ModalRequest& r : script.requests) {
        EXPECT_EQ(r.kind, platform::ModalRequest::OpenFile);
        EXPECT_EQ(r.owner, nullptr);
        EXPECT_EQ(r.openFile.nameFilters, filters);
    }
    EXPECT_EQ(script.requests[0].openFile.initialDir, QStringLiteral("/samples/Pics/"));
    EXPECT_TRUE(script.requests[1].openFile.initialDir.isEmpty());
    EXPECT_TRUE(script.requests[2].openFile.initialDir.isEmpty());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->path, path);
    EXPECT_EQ(opened->picture.width(), 300);
    EXPECT_EQ(opened->picture.height(), 400);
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

class BadFileTest : public PictureOpenerTest, public ::testing::WithParamInterface<BadFile> {
protected:
    // The one box after the request (if any) that chose the file.
    void ExpectOneError(const QString& text) {
        const auto& requests = script.requests;
        ASSERT_FALSE(requests.empty());
        const platform::ModalRequest& box = requests.back();
        EXPECT_EQ(requests.size(), requests.front().kind == box.kind ? 1u : 2u);
        EXPECT_EQ(box.kind, platform::ModalRequest::Message);
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.message.text, text);
        EXPECT_EQ(box.message.caption, QStringLiteral("错误"));
        EXPECT_EQ(box.message.icon, QMessageBox::Critical);
        EXPECT_EQ(box.message.buttons, QMessageBox::Ok);
    }
};

// What the caller holds is untouched by a failed choice: nothing is handed over. (The window
// keeps playing the board it has; see the game flow tests.)
TEST_P(BadFileTest, FailedChoiceSaysSoAndHandsNothingOver) {
    AnswerOpenFile({WriteBytes(QString::fromLatin1(GetParam().name), GetParam().bytes)});
    EXPECT_FALSE(opener.choose());
    ExpectOneError(QStringLiteral("无法打开指定的图片"));
}

TEST_P(BadFileTest, FailedReloadSaysSoAndLoadsNothing) {
    const QString path = WriteBytes(QString::fromLatin1(GetParam().name), GetParam().bytes);
    EXPECT_FALSE(opener.reopen(path));
    ExpectOneError(QStringLiteral("无法打开上一次载入的图片"));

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

TEST_F(PictureOpenerTest, MissingStoredPathIsSilentAndALongOneReopens) {
    EXPECT_FALSE(opener.reopen(dir.filePath(QStringLiteral("gone.bmp"))));
    EXPECT_TRUE(script.requests.empty());

    // A real picture at a path of 260 characters or more is there like any other.
    QString folder = dir.path();
    while (folder.size() < 230) {
        folder += QStringLiteral("/") + QString(40, QLatin1Char('d'));
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path =
        folder + QStringLiteral("/") + QString(40, QLatin1Char('p')) + QStringLiteral(".bmp");
    ASSERT_GE(path.size(), 260);
    ASSERT_TRUE(Quadrants(24, 32).save(path, "bmp"));
    EXPECT_TRUE(opener.reopen(path));
    EXPECT_TRUE(script.requests.empty());
}

}  // namespace
