// Files, the executable's place, the process hooks and the random generator.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QUrl>

#include "platform/Files.h"
#include "tests/platform/TempFiles.h"

using namespace platform;
using platform_test::WriteBytes;

namespace {

class FilesTest : public platform_test::TempDirTest {};

// A name is a name: wildcard characters match only themselves.
TEST_F(FilesTest, ExistenceTestTakesThePathAsWritten) {
    WriteBytes(path("move.wav"), "x");
    WriteBytes(path("a[1].wav"), "x");
    WriteBytes(path("star*.wav"), "x");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Pics"));

    struct Case {
        QString path;
        bool exists;
    };
    const Case cases[] = {
        {path("move.wav"), true},     {path("Pics"), true},       {path("Pics/"), true},
        {path("missing.wav"), false}, {QString(), false},         {path("a[1].wav"), true},
        {path("star*.wav"), true},    {path("*.wav"), false},     {path("m?ve.wav"), false},
        {path("mo*"), false},         {path("????.wav"), false},  {path("P*"), false},
        {path("star?.wav"), false},   {path("a[12].wav"), false}, {path("nowhere/*.wav"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileExists(c.path), c.exists) << c.path.toStdString();
    }
}

TEST_F(FilesTest, LongPathsExistAsTheSystemSeesThem) {
    // Folders of 200 characters down to a path of 4095 bytes, the most Linux takes.
    QString folder = m_dir.path();
    constexpr int kBytes = 4095;
    constexpr int kMaxName = 250;
    while (folder.size() < kBytes - 1 - kMaxName) folder += u'/' + QString(200, u'd');
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString prefix = m_dir.path() + u'/';
    const QString at259 = prefix + QString(259 - prefix.size(), u'f');
    const QString at260 = prefix + QString(260 - prefix.size(), u'g');
    const QString deepest = folder + u'/' + QString(kBytes - 1 - folder.size(), u'h');
    for (const QString& file : {at259, at260, deepest}) WriteBytes(file, "x");
    ASSERT_EQ(QFile::encodeName(deepest).size(), kBytes);

    EXPECT_TRUE(fileExists(at259));
    EXPECT_TRUE(fileExists(at260));
    EXPECT_TRUE(fileExists(deepest));
    EXPECT_FALSE(fileExists(prefix + QString(260 - prefix.size() - 1, u'g') + u'*'));
    EXPECT_FALSE(fileExists(folder + QStringLiteral("/h*")));
    EXPECT_FALSE(fileExists(deepest + u'x'));
    // Longer than the system takes: missing, not an error.
    EXPECT_FALSE(fileExists(deepest + u'/' + QString(300, u'x')));
}

TEST_F(FilesTest, DeleteRemovesAFileAndReportsFailure) {
    WriteBytes(path("Puzzle.ini"), "[Basic]\n");
    EXPECT_TRUE(deleteFile(path("Puzzle.ini")));
    EXPECT_FALSE(QFileInfo::exists(path("Puzzle.ini")));
    EXPECT_FALSE(deleteFile(path("Puzzle.ini")));
    EXPECT_FALSE(deleteFile(QString()));
}

TEST_F(FilesTest, OnlyRegularFilesOpenAndNothingElseBlocks) {
    WriteBytes(path("real.ini"), "[Basic]\n");
    ASSERT_TRUE(QFile::link(path("real.ini"), path("link.ini")));
    ASSERT_TRUE(QFile::link(path("gone.ini"), path("dangling.ini")));
    struct Case {
        QString path;
        PathKind kind;
    };
    const Case cases[] = {
        {path("real.ini"), PathKind::Regular},       {path("link.ini"), PathKind::Regular},
        {path("missing.ini"), PathKind::Missing},    {path("dangling.ini"), PathKind::Missing},
        {path("real.ini/below"), PathKind::Missing}, {QString(), PathKind::Missing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classifyPath(c.path), c.kind) << c.path.toStdString();
        QFile file;
        EXPECT_EQ(openRegularFile(c.path, file), c.kind == PathKind::Regular);
        EXPECT_EQ(regularFileStamp(c.path).has_value(), c.kind == PathKind::Regular);
    }
    for (const auto& other : platform_test::NotRegularFiles()) {
        const QString p = path(QString::fromLatin1(other.kind));
        ASSERT_TRUE(other.make(p)) << other.kind;
        EXPECT_EQ(classifyPath(p), PathKind::Other) << other.kind;
        QFile file;
        EXPECT_FALSE(openRegularFile(p, file)) << other.kind;
        EXPECT_FALSE(file.isOpen()) << other.kind;
        EXPECT_FALSE(regularFileStamp(p)) << other.kind;
    }

    // The opened handle reads the file, and the stamp changes with its size or time.
    QFile file;
    FileStamp stamp;
    ASSERT_TRUE(openRegularFile(path("link.ini"), file, &stamp));
    EXPECT_EQ(file.readAll(), "[Basic]\n");
    EXPECT_EQ(stamp, *regularFileStamp(path("real.ini")));
    EXPECT_EQ(stamp.size, 8);
    WriteBytes(path("real.ini"), "[Other]\n");
    QFile touched(path("real.ini"));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                    QFileDevice::FileModificationTime));
    touched.close();
    EXPECT_NE(*regularFileStamp(path("real.ini")), stamp);  // same size, older time
}

TEST(ExecutableTest, DirectoryHasATrailingSeparatorAndFollowsTheOverride) {
    const QString appDir = QCoreApplication::applicationDirPath();
    EXPECT_EQ(executablePath(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(executableDir(), appDir + u'/');

    setExecutableDirOverride(QStringLiteral("/tmp/游戏"));
    EXPECT_EQ(executableDir(), QStringLiteral("/tmp/游戏/"));
    setExecutableDirOverride(QStringLiteral("/tmp/run/"));
    EXPECT_EQ(executableDir(), QStringLiteral("/tmp/run/"));
    // The name is always the real executable's.
    EXPECT_EQ(executableBaseName(),
              QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    EXPECT_FALSE(executableBaseName().isEmpty());

    setExecutableDirOverride(QString());
    EXPECT_EQ(executableDir(), appDir + u'/');
}

TEST(ProcessTest, OnlyWebAndMailAddressesAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"http://example.com/", true},
        {"https://example.com/path?q=1", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true},
        {"mailto:", false},
        {"https://", false},
        {"file:///bin/sh", false},
        {"/usr/bin/xterm", false},
        {"xterm", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOpenableUrl(QString::fromUtf8(c.url)), c.openable) << c.url;
    }
}

// Stands in for the desktop's browser and mail program.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

TEST(ProcessTest, DefaultOpenUrlHandsOnlyAllowedSchemesToTheDesktop) {
    UrlRecorder recorder;
    const QStringList schemes = {"http", "https", "mailto", "file", "ftp", "javascript"};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");

    process().openUrl(QStringLiteral("https://example.com/a"));
    process().openUrl(QStringLiteral("file:///bin/sh"));
    process().openUrl(QStringLiteral("mailto:someone@example.com"));
    process().openUrl(QStringLiteral("ftp://example.com/"));
    process().openUrl(QStringLiteral("javascript:alert(1)"));
    process().openUrl(QStringLiteral("http://example.com/"));

    for (const QString& scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(recorder.opened, QStringList({"https://example.com/a", "mailto:someone@example.com",
                                            "http://example.com/"}));
}

class RecordingHooks : public ProcessHooks {
public:
    void openUrl(const QString& url) override { calls << "open " + url; }
    void restartExecutable() override { calls << "restart"; }
    QStringList calls;
};

TEST(ProcessTest, InstalledHooksReceiveTheCallsUntilRemoved) {
    RecordingHooks hooks;
    ProcessHooks& real = process();
    setProcessHooks(&hooks);
    process().openUrl("mailto:a@b.c");
    process().restartExecutable();
    EXPECT_EQ(hooks.calls, QStringList({"open mailto:a@b.c", "restart"}));
    setProcessHooks(nullptr);
    EXPECT_EQ(&process(), &real);
    EXPECT_NE(&process(), static_cast<ProcessHooks*>(&hooks));
}

}  // namespace

#include "FilesTest.moc"
