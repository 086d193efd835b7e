// Profile files: reading, the shape of rewritten files, atomic replacement and hostile input.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringEncoder>
#include <climits>
#include <functional>
#include <memory>

#include "platform/LockFile.h"
#include "platform/ProfileFile.h"
#include "tests/platform/TempFiles.h"

using namespace platform;
using platform_test::ReadBytes;
using platform_test::WriteBytes;

namespace {

// As a std::string, so that a mismatch prints as text.
std::string FileText(const QString& path) { return ReadBytes(path).toStdString(); }

class ProfileFileTest : public platform_test::TempDirTest {
protected:
    QString ini() const { return path(QStringLiteral("Puzzle.ini")); }
};

TEST_F(ProfileFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(readProfileInt(ini(), "Basic", "Level", 7), 7);
    EXPECT_EQ(readProfileString(ini(), "Basic", "PicPath", "none"), "none");
    EXPECT_EQ(readProfileString(ini(), "Basic", "PicPath"), QString());

    WriteBytes(ini(), "[Basic]\nLevel=2\nEmpty=\n");
    EXPECT_EQ(readProfileInt(ini(), "Colors", "Level", 7), 7);
    EXPECT_EQ(readProfileInt(ini(), "Basic", "RunTimes", -3), -3);
    EXPECT_EQ(readProfileString(ini(), "Sounds", "Move", "d"), "d");
    // A key that is there with an empty value is not missing.
    EXPECT_EQ(readProfileString(ini(), "Basic", "Empty", "d"), "");
    EXPECT_EQ(readProfileInt(ini(), "Basic", "Empty", 9), 0);
}

TEST_F(ProfileFileTest, IntegerValuesParseTheLeadingNumberAndSaturate) {
    struct Case {
        const char* value;
        int expected;
    };
    const Case cases[] = {
        {"42", 42},
        {" \t-17 apples", -17},
        {"+8", 8},
        {"12 34", 12},
        {"007", 7},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"0x10", 0},
        {"\xEF\xBC\x93", 0},  // a full-width digit is not a number here
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999999999", INT_MIN},
    };
    QByteArray file = "[Basic]\n";
    for (size_t i = 0; i < std::size(cases); ++i) {
        file += "K" + QByteArray::number(qulonglong(i)) + "=" + cases[i].value + "\n";
    }
    WriteBytes(ini(), file);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(readProfileInt(ini(), "Basic", QStringLiteral("K%1").arg(i), 99),
                  cases[i].expected)
            << "value \"" << cases[i].value << '"';
    }
}

TEST_F(ProfileFileTest, ValuesReadBackWholeAndOrdinaryOnesAreWrittenAsTheyAre) {
    // Linux paths go to 4095 bytes; an emoji (two UTF-16 units) sits where a cut once was.
    const QString longest = u'/' + QString(4094, u'p');
    const QString emoji = QString(258, u'x') + QStringLiteral("\U0001F600") + QString(40, u'y');
    struct Case {
        QString value;
        QByteArray line;  // how it stands in the file
    };
    const Case cases[] = {
        {longest, "V=" + longest.toUtf8()},
        {emoji, "V=" + emoji.toUtf8()},
        {QStringLiteral("/home/用户/风景 一.jpg"), "V=/home/用户/风景 一.jpg"},
        {QStringLiteral("a \"b\" c"), "V=a \"b\" c"},
        {QStringLiteral("\""), "V=\""},
        {QStringLiteral("\"open"), "V=\"open"},
        // Blanks at either end and a value in quotes of its own only survive in quotes.
        {QStringLiteral("/p/trailing.jpg  "), "V=\"/p/trailing.jpg  \""},
        {QStringLiteral("  /p/leading.jpg"), "V=\"  /p/leading.jpg\""},
        {QStringLiteral("\t/p/tab.jpg\t"), "V=\"\t/p/tab.jpg\t\""},
        {QStringLiteral("\"/p/quoted.jpg\""), "V=\"\"/p/quoted.jpg\"\""},
        {QStringLiteral("\"\""), "V=\"\"\"\""},
        {QStringLiteral(" "), "V=\" \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.left(80).toStdString());
        QFile::remove(ini());
        ASSERT_TRUE(writeProfileString(ini(), "S", "V", c.value));
        EXPECT_EQ(FileText(ini()), "[S]\n" + c.line.toStdString() + "\n");
        EXPECT_EQ(readProfileString(ini(), "S", "V"), c.value);
    }
}

TEST_F(ProfileFileTest, AValueInOnePairOfQuotesReadsWithoutThem) {
    WriteBytes(ini(),
               "[Basic]\nPicPath= \"/p/a b.jpg \" \nLevel=\"3\"\nOne=\"\nInner=a\"b\"\n"
               "Twice=\"\"x\"\"\n");
    EXPECT_EQ(readProfileString(ini(), "Basic", "PicPath"), "/p/a b.jpg ");
    EXPECT_EQ(readProfileInt(ini(), "Basic", "Level", 0), 3);
    EXPECT_EQ(readProfileString(ini(), "Basic", "One"), "\"");
    EXPECT_EQ(readProfileString(ini(), "Basic", "Inner"), "a\"b\"");
    EXPECT_EQ(readProfileString(ini(), "Basic", "Twice"), "\"x\"");
}

TEST_F(ProfileFileTest, NamesCompareWithoutCaseAndKeepTheirSpelling) {
    WriteBytes(ini(), "[BaSiC]\nLeVeL=3\n");
    EXPECT_EQ(readProfileInt(ini(), "basic", "LEVEL", 0), 3);
    EXPECT_EQ(readProfileString(ini(), "BASIC", "level"), "3");

    ASSERT_TRUE(writeProfileString(ini(), "basic", "LEVEL", "4"));
    EXPECT_EQ(FileText(ini()), "[BaSiC]\nLeVeL=4\n");
}

TEST_F(ProfileFileTest, NewFileTakesSectionsAndKeysInWriteOrder) {
    ASSERT_TRUE(writeProfileString(ini(), "Basic", "Level", "1"));
    ASSERT_TRUE(writeProfileString(ini(), "Basic", "RunTimes", "1"));
    ASSERT_TRUE(writeProfileString(ini(), "Sounds", "Move", "/a/MOVE.wav"));
    ASSERT_TRUE(writeProfileString(ini(), "Basic", "PicPath", ""));
    ASSERT_TRUE(writeProfileString(ini(), "Basic", "Level", "2"));
    EXPECT_EQ(FileText(ini()),
              "[Basic]\nLevel=2\nRunTimes=1\nPicPath=\n\n\n[Sounds]\nMove=/a/MOVE.wav\n");
}

TEST_F(ProfileFileTest, RewriteKeepsCommentsOtherSectionsAndKeyOrder) {
    WriteBytes(ini(),
               "; written by hand\n"
               "\n"
               "; about the basics\n"
               "[Basic]\n"
               "Level=1\n"
               "# the picture\n"
               "PicPath=/p/a.jpg\n"
               "RunTimes=5\n"
               "\n"
               "[Colors]\n"
               "CustomNumColor=255\n"
               "; last words\n"
               "# really last\n");
    ASSERT_TRUE(writeProfileString(ini(), "Basic", "PicPath", "/p/b.jpg"));
    ASSERT_TRUE(writeProfileString(ini(), "Basic", "ShowNum", "1"));
    ASSERT_TRUE(writeProfileString(ini(), "Colors", "Extra", "x"));
    // Blank lines are laid out anew: two between sections, one before a commented key.
    EXPECT_EQ(FileText(ini()),
              "; written by hand\n"
              "\n"
              "\n"
              "; about the basics\n"
              "[Basic]\n"
              "Level=1\n"
              "\n"
              "# the picture\n"
              "PicPath=/p/b.jpg\n"
              "RunTimes=5\n"
              "ShowNum=1\n"
              "\n"
              "\n"
              "[Colors]\n"
              "CustomNumColor=255\n"
              "Extra=x\n"
              "\n"
              "; last words\n"
              "# really last\n");
}

// A section moved behind the others keeps its comments, keys, repeated keys and their order;
// a section that is not there moves nothing.
TEST_F(ProfileFileTest, ASectionMovedToTheEndKeepsWhatItHolds) {
    WriteBytes(ini(),
               "[Basic]\n"
               "Level=1\n"
               "\n"
               "; mine\n"
               "[board]\n"
               "SlideAnimation=1\n"
               "; why\n"
               "Extra=a\n"
               "Extra=b\n"
               "[Colors]\n"
               "CustomNumColor=255\n");
    ASSERT_TRUE(updateProfile(ini(), [](ProfileDocument& doc) {
        doc.moveSectionToEnd(QStringLiteral("Board"));
        doc.moveSectionToEnd(QStringLiteral("Nowhere"));
        return true;
    }));
    EXPECT_EQ(FileText(ini()),
              "[Basic]\n"
              "Level=1\n"
              "\n"
              "\n"
              "[Colors]\n"
              "CustomNumColor=255\n"
              "\n"
              "\n"
              "; mine\n"
              "[board]\n"
              "SlideAnimation=1\n"
              "\n"
              "; why\n"
              "Extra=a\n"
              "Extra=b\n");
}

TEST_F(ProfileFileTest, FileOfOnlyCommentsKeepsThemOnTop) {
    WriteBytes(ini(), "; header one\n\n; header two\n");
    ASSERT_TRUE(writeProfileString(ini(), "Basic", "Level", "1"));
    EXPECT_EQ(FileText(ini()), "; header one\n\n; header two\n\n[Basic]\nLevel=1\n");
}

TEST_F(ProfileFileTest, ChinesePathAndValuesSurvive) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("拼图 设置")));
    const QString file = path(QStringLiteral("拼图 设置/谜题.ini"));
    const QString value = QStringLiteral("/home/用户/图片/风景 一.jpg");
    ASSERT_TRUE(
        writeProfileString(file, QStringLiteral("Basic"), QStringLiteral("PicPath"), value));
    ASSERT_TRUE(writeProfileString(file, QStringLiteral("声音"), QStringLiteral("移动"), "1"));
    EXPECT_EQ(readProfileString(file, "Basic", "PicPath"), value);
    EXPECT_EQ(readProfileInt(file, QStringLiteral("声音"), QStringLiteral("移动"), 0), 1);
    // Stored as UTF-8, without a byte order mark.
    const QByteArray bytes = ReadBytes(file);
    EXPECT_TRUE(bytes.startsWith("[Basic]"));
    EXPECT_TRUE(bytes.contains(value.toUtf8()));
}

TEST_F(ProfileFileTest, AValueNoLineCanHoldIsRefusedAndTheStoredOneStays) {
    const QByteArray original = "[Basic]\nPicPath=/p/old.jpg\n";
    WriteBytes(ini(), original);
    for (const QString& value :
         {QStringLiteral("a\n[Evil]\r\nLevel=9"), QStringLiteral("/p/a\rb"),
          QStringLiteral("/p/new.jpg\n"), QStringLiteral("/p/a") + QChar(0)}) {
        EXPECT_FALSE(writeProfileString(ini(), "Basic", "PicPath", value));
        EXPECT_EQ(FileText(ini()), original.toStdString());
    }
    EXPECT_EQ(readProfileInt(ini(), "Evil", "Level", -1), -1);

    // In a document, the other keys still go in.
    ASSERT_TRUE(updateProfile(ini(), [](ProfileDocument& doc) {
        EXPECT_FALSE(doc.writeString("Basic", "PicPath", "/p/a\nb"));
        return doc.writeString("Basic", "Level", "2");
    }));
    EXPECT_EQ(FileText(ini()), "[Basic]\nPicPath=/p/old.jpg\nLevel=2\n");
}

TEST_F(ProfileFileTest, ALockLeftByACopyThatDiedIsTakenOver) {
    // What a copy that died while saving leaves behind: the lock naming a process now gone.
    QLockFile model(path("model.lock"));
    ASSERT_TRUE(model.tryLock(0));
    const QByteArray lock = ReadBytes(path("model.lock"));
    model.unlock();
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    WriteBytes(ini() + ".lock", QByteArray::number(gone) + lock.mid(lock.indexOf('\n')));

    ASSERT_TRUE(writeProfileString(ini(), "Basic", "Level", "2"));
    EXPECT_EQ(readProfileInt(ini(), "Basic", "Level", 1), 2);
    EXPECT_FALSE(QFile::exists(ini() + ".lock")) << "written without taking the lock";
}

// Another copy holds the lock, in this version's way or an older one's: a try changes nothing
// and says so, and once it lets go the file is written. A lock file that merely names a live
// copy holds nothing: only a held lock is a turn.
TEST_F(ProfileFileTest, ATryWhileAnotherCopyHoldsTheLockChangesNothing) {
    struct Holder {
        const char* what;
        std::function<std::function<void()>(const QString& lock)> hold;  // answers the release
        bool busy;
    };
    const Holder holders[] = {
        {"this version",
         [](const QString& lock) {
             auto held = std::make_shared<LockFile>(lock);
             EXPECT_EQ(held->tryLock(), LockFile::State::Held);
             return [held] { held->unlock(); };
         },
         true},
        {"an older version",
         [](const QString& lock) {
             auto held = std::make_shared<QLockFile>(lock);
             EXPECT_TRUE(held->tryLock(0));
             return [held] { held->unlock(); };
         },
         true},
        {"a file naming this live process",
         [](const QString& lock) {
             QLockFile model(lock + ".model");
             EXPECT_TRUE(model.tryLock(0));
             const QByteArray naming = ReadBytes(lock + ".model");
             model.unlock();
             WriteBytes(lock, naming);
             return [] {};
         },
         false},
    };
    for (const Holder& holder : holders) {
        SCOPED_TRACE(holder.what);
        WriteBytes(ini(), "[Basic]\nLevel=1\n");
        const std::function<void()> release = holder.hold(ini() + ".lock");
        bool changed = false;
        const auto setLevel = [&changed](ProfileDocument& doc) {
            changed = true;
            return doc.writeString("Basic", "Level", "2");
        };
        if (holder.busy) {
            EXPECT_EQ(tryUpdateProfile(ini(), setLevel), ProfileUpdate::Busy);
            EXPECT_FALSE(changed);
            EXPECT_EQ(FileText(ini()), "[Basic]\nLevel=1\n");
            release();
        }
        EXPECT_EQ(tryUpdateProfile(ini(), setLevel), ProfileUpdate::Written);
        EXPECT_EQ(FileText(ini()), "[Basic]\nLevel=2\n");
        EXPECT_FALSE(QFile::exists(ini() + ".lock"));
        release();
    }
}

// A FIFO, a device, a folder or a link where the lock file goes is never opened where it could
// block, never read and never removed: the file is written without a lock.
TEST_F(ProfileFileTest, ALockPathThatIsNotARegularFileIsLeftAloneAndTheWriteGoesAhead) {
    for (const auto& other : platform_test::NotRegularFiles()) {
        SCOPED_TRACE(other.kind);
        const QString file = path(QString::fromLatin1(other.kind) + ".ini");
        ASSERT_TRUE(other.make(file + ".lock"));
        const mode_t kind = platform_test::KindAt(file + ".lock");
        EXPECT_TRUE(platform_test::FinishesInChild([&file] {
            return writeProfileString(file, "Basic", "Level", "4") &&
                   tryUpdateProfile(file, [](ProfileDocument& doc) {
                       return doc.writeString("Basic", "RunTimes", "2");
                   }) == ProfileUpdate::Written;
        }));
        EXPECT_EQ(FileText(file), "[Basic]\nLevel=4\nRunTimes=2\n");
        EXPECT_EQ(platform_test::KindAt(file + ".lock"), kind);
    }
}

TEST_F(ProfileFileTest, FailedWritesLeaveTheFileAsItWas) {
    const QByteArray original = "[Basic]\r\nLevel=3\r\n; note\r\n";
    WriteBytes(ini(), original);

    // Names the format cannot hold are refused before anything is touched.
    EXPECT_FALSE(writeProfileString(ini(), "Basic", "", "1"));
    EXPECT_FALSE(writeProfileString(ini(), "", "Level", "1"));
    EXPECT_FALSE(writeProfileString(ini(), "Basic", "A=B", "1"));
    EXPECT_FALSE(writeProfileString(ini(), "Ba]sic", "Level", "1"));
    EXPECT_FALSE(writeProfileString(ini(), "Basic", "Le\nvel", "1"));
    EXPECT_FALSE(writeProfileString(ini(), "Basic", "; Level", "1"));
    EXPECT_EQ(FileText(ini()), original.toStdString());

    // No directory to write into.
    EXPECT_FALSE(writeProfileString(path("missing/Puzzle.ini"), "Basic", "Level", "1"));
    EXPECT_FALSE(QFile::exists(path("missing")));

    // A name long enough for the file but not for the temporary copy beside it.
    const QString longName = path(QString(250, u'n'));
    WriteBytes(longName, original);
    EXPECT_FALSE(writeProfileString(longName, "Basic", "Level", "4"));
    EXPECT_EQ(FileText(longName), original.toStdString());
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(ProfileFileTest, ReadOnlyDirectoryFailsTheWrite) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
    const QByteArray original = "[Basic]\nLevel=3\n";
    WriteBytes(ini(), original);
    QFile dir(m_dir.path());
    const auto permissions = dir.permissions();
    ASSERT_TRUE(dir.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(writeProfileString(ini(), "Basic", "Level", "4"));
    dir.setPermissions(permissions);
    EXPECT_EQ(FileText(ini()), original.toStdString());
}

TEST_F(ProfileFileTest, OversizedFileReadsAsEmptyAndIsNotOverwritten) {
    QByteArray big = "[Basic]\nLevel=3\n";
    big += QByteArray(5 * 1024 * 1024, 'z');
    WriteBytes(ini(), big);
    EXPECT_EQ(readProfileInt(ini(), "Basic", "Level", 1), 1);
    EXPECT_FALSE(writeProfileString(ini(), "Basic", "Level", "4"));
    EXPECT_TRUE(ReadBytes(ini()) == big);

    // Within the limit in UTF-16, past it in UTF-8: it is read, but kept as it is rather than
    // replaced by a file that would not be read again.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray wide =
        utf16(QStringLiteral("[Basic]\nLevel=3\n[Other]\nName=") + QString(1800 * 1024, u'字'));
    ASSERT_LT(wide.size(), 4 * 1024 * 1024);
    WriteBytes(ini(), wide);
    EXPECT_EQ(readProfileInt(ini(), "Basic", "Level", 1), 3);
    EXPECT_FALSE(writeProfileString(ini(), "Basic", "Level", "4"));
    EXPECT_TRUE(ReadBytes(ini()) == wide);
}

TEST_F(ProfileFileTest, DirectoryInPlaceOfTheFileIsNeitherReadNorReplaced) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Puzzle.ini"));
    EXPECT_EQ(readProfileInt(ini(), "Basic", "Level", 5), 5);
    EXPECT_FALSE(writeProfileString(ini(), "Basic", "Level", "4"));
    EXPECT_TRUE(QFileInfo(ini()).isDir());
}

TEST_F(ProfileFileTest, AnythingButARegularFileReadsAsDefaultsAndIsNeverReplaced) {
    for (const auto& other : platform_test::NotRegularFiles()) {
        const QString p = path(QString::fromLatin1(other.kind) + ".ini");
        ASSERT_TRUE(other.make(p)) << other.kind;
        const QFileInfo before(p);
        EXPECT_EQ(readProfileInt(p, "Basic", "Level", 5), 5) << other.kind;
        EXPECT_EQ(readProfileString(p, "Basic", "PicPath", "none"), "none") << other.kind;
        EXPECT_FALSE(writeProfileString(p, "Basic", "Level", "4")) << other.kind;
        const QFileInfo after(p);
        EXPECT_EQ(after.isSymLink(), before.isSymLink()) << other.kind;
        EXPECT_FALSE(after.isFile()) << other.kind;
    }
}

// Every hostile file holds Level=3 in [Basic] somewhere sensible; it must read, and survive a
// write of another key, and the other sensible content must survive too.
struct HostileCase {
    const char* name;
    QByteArray content;
    QByteArray keptAfterWrite;  // a piece of the original that a rewrite must keep
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileFileTest : public platform_test::TempDirTest,
                        public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFileTest, GoodKeysReadAndSurviveAWrite) {
    const QString file = path("Puzzle.ini");
    WriteBytes(file, GetParam().content);
    EXPECT_EQ(readProfileInt(file, "Basic", "Level", 1), 3);
    EXPECT_TRUE(readProfileString(file, "Other", "Name", "none").startsWith("Hello"));

    ASSERT_TRUE(writeProfileString(file, "Basic", "RunTimes", "8"));
    EXPECT_EQ(readProfileInt(file, "Basic", "Level", 1), 3);
    EXPECT_EQ(readProfileInt(file, "Basic", "RunTimes", 0), 8);
    EXPECT_TRUE(ReadBytes(file).contains(GetParam().keptAfterWrite));
}

QByteArray Garbage(int size) {
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// With a byte order mark where the encoding has one.
QByteArray Encoded(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(text);
}

const QString kChineseFile = QStringLiteral("[Other]\r\nName=Hello 你好\r\n[Basic]\r\nLevel=3\r\n");
const QByteArray kChineseKept = QStringLiteral("Name=Hello 你好\n").toUtf8();

const HostileCase kHostileCases[] = {
    {"InvalidUtf8", "[Other]\nName=Hello \xff\xfe\xc3(\n[Basic]\n\x80\x81=\xc0\nLevel=3\n",
     "Name=Hello \xef\xbf\xbd"},
    {"NulBytes", QByteArrayLiteral("[Other]\nName=Hello\n\0\0junk\n[Basic]\nLevel=3\n"),
     "Name=Hello\n"},
    {"OneMegabyteLine",
     "[Other]\nName=Hello" + QByteArray(1024 * 1024, 'x') + "\n[Basic]\nLevel=3\n",
     "Name=Hello" + QByteArray(1024 * 1024, 'x') + "\n"},
    {"LinesWithoutEquals", "[Other]\nName=Hello\njust some words\n[Basic]\nLevel=3\n",
     "just some words"},
    {"DuplicateKeysFirstWins", "[Basic]\nLevel=3\nLevel=7\n[Other]\nName=Hello\n",
     "Level=3\nLevel=7\n"},
    {"DuplicateSectionsMerge", "[Basic]\nA=1\n[Other]\nName=Hello\n[basic]\nLevel=3\n", "Level=3"},
    {"BinaryGarbageBeforeTheKeys",
     Garbage(64 * 1024).replace('\n', ' ') + "\n[Basic]\nLevel=3\n[Other]\nName=Hello\n",
     "Name=Hello\n"},
    {"ByteOrderMarkAndCrLf", "\xef\xbb\xbf[Basic]\r\nLevel=3\r\n[Other]\r\nName=Hello\r\n",
     "Name=Hello\n"},
    {"SpacesAroundNames", "  [ Basic ]  \n  Level  =  3  \n[Other]\nName=Hello\n", "Name=Hello"},
    {"CarriageReturnsOnlyAfterAComment", "; mine\r[Other]\rName=Hello\r[Basic]\rLevel=3\r; last\r",
     "; mine\n\n\n[Other]\nName=Hello\n"},
    {"MixedLineEnds", "; mine\r\n[Other]\nName=Hello\n; note\r[Basic]\r\rLevel=3",
     "Name=Hello\n\n\n; note\n[Basic]\nLevel=3\n"},
    {"Utf16LittleEndian", Encoded(QStringConverter::Utf16LE, kChineseFile), kChineseKept},
    {"Utf16BigEndian", Encoded(QStringConverter::Utf16BE, kChineseFile), kChineseKept},
    {"Gb18030", QStringEncoder("GB18030").encode(kChineseFile), kChineseKept},
    // A rewrite brings the marked line to the top, where marks were always dropped.
    {"ByteOrderMarksBeforeALine",
     "\n\xef\xbb\xbf\xef\xbb\xbf[Basic]\nLevel=3\n \xef\xbb\xbf[Other]\nName=Hello\n", "[Other]"},
};

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileFileTest, PureBinaryFileNeverCrashesAndTakesNewKeys) {
    WriteBytes(ini(), Garbage(256 * 1024));
    EXPECT_EQ(readProfileInt(ini(), "Basic", "Level", 1), 1);
    ASSERT_TRUE(writeProfileString(ini(), "Basic", "Level", "2"));
    EXPECT_EQ(readProfileInt(ini(), "Basic", "Level", 1), 2);
}

TEST_F(ProfileFileTest, WritingADuplicatedKeyLeavesOneLineAtTheFirstPlace) {
    WriteBytes(ini(), "[Basic]\nLevel=3\nA=1\nLevel=7\n");
    ASSERT_TRUE(writeProfileString(ini(), "Basic", "Level", "5"));
    EXPECT_EQ(FileText(ini()), "[Basic]\nLevel=5\nA=1\n");
}

}  // namespace
