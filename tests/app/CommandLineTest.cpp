// The command line: a picture, --help, --version, the toolkit's options and every mistake.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTemporaryDir>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;

QString Absolute(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

TEST(CommandLineTest, ArgumentsGiveTheActionThePictureAndWhatTheToolkitReads) {
    struct Case {
        QStringList args;
        Action action;
        QString picture;
        QStringList toolkit = {"tessarin"};  // for Play: what the toolkit is handed
        QString style = {};
    };
    // A link to a folder two levels down: its ".." is that folder's parent, not `links`.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(root).mkpath("real/sub") && QDir(root).mkpath("links"));
    ASSERT_TRUE(QFile::link(root + "/real/sub", root + "/links/l"));
    const QString absolute = QDir::rootPath() + QStringLiteral("pictures/cat.jpg");
    const Case cases[] = {
        {{"tessarin"}, Action::Play, {}},
        {{"tessarin", absolute}, Action::Play, absolute},
        // Relative names are fixed to the folder the game was started in.
        {{"tessarin", "holiday.jpg"}, Action::Play, Absolute("holiday.jpg")},
        {{"tessarin", "../up/./shot.tif"}, Action::Play, Absolute("../up/shot.tif")},
        // ".." after a link is resolved by the system; a missing folder is taken as written.
        {{"tessarin", root + "/links/l/../x.jpg"}, Action::Play, root + "/real/x.jpg"},
        {{"tessarin", root + "/links/l/../sub/./../x.jpg"}, Action::Play, root + "/real/x.jpg"},
        {{"tessarin", "no-such-folder/../x.jpg"}, Action::Play, Absolute("x.jpg")},
        // A missing file is the picture dialog's business: the game shows its own error box.
        {{"tessarin", "no-such-picture.bmp"}, Action::Play, Absolute("no-such-picture.bmp")},
        {{"tessarin", "--help"}, Action::Help, {}},
        {{"tessarin", "-h"}, Action::Help, {}},
        {{"tessarin", "cat.jpg", "--help"}, Action::Help, {}},
        {{"tessarin", "--version"}, Action::Version, {}},
        {{"tessarin", "--version", "--bogus"}, Action::Version, {}},
        // The toolkit's options and their values are left for it, not taken as a picture.
        {{"/usr/games/tessarin", "-platform", "offscreen", "cat.jpg"},
         Action::Play,
         Absolute("cat.jpg"),
         {"/usr/games/tessarin", "-platform", "offscreen"}},
        {{"tessarin", "--platform", "xcb"}, Action::Play, {}, {"tessarin", "--platform", "xcb"}},
        {{"tessarin", "-style=fusion", "-reverse", "cat.jpg"},
         Action::Play,
         Absolute("cat.jpg"),
         {"tessarin", "-style=fusion", "-reverse"},
         "fusion"},
        {{"tessarin", "--style", "Windows", "--stylesheet=a.qss"},
         Action::Play,
         {},
         {"tessarin", "--style", "Windows", "--stylesheet=a.qss"},
         "Windows"},
        {{"tessarin", "-geometry", "300x200+5+5", "-title", "-x", "-qmljsdebugger=port:1"},
         Action::Play,
         {},
         {"tessarin", "-geometry", "300x200+5+5", "-title", "-x", "-qmljsdebugger=port:1"}},
        // After "--" every argument is a picture, and the toolkit never sees it.
        {{"tessarin", "--", "-odd.png"}, Action::Play, Absolute("-odd.png")},
        {{"tessarin", "--", "--help"}, Action::Play, Absolute("--help")},
        {{"tessarin", "--", "-reverse"}, Action::Play, Absolute("-reverse")},
        {{"tessarin", "-reverse", "--", "-platform"},
         Action::Play,
         Absolute("-platform"),
         {"tessarin", "-reverse"}},
        {{}, Action::Play, {}, {}},
    };
    for (const Case& c : cases) {
        const CommandLine result = parseCommandLine(c.args);
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.picture, c.picture);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.message.isEmpty());
        if (c.action != Action::Play) continue;
        EXPECT_EQ(result.toolkitArguments, c.toolkit);
        EXPECT_EQ(result.style, c.style);
    }
}

TEST(CommandLineTest, MistakesGetOneLineAndExitCodeTwo) {
    struct Case {
        QStringList args;
        QString message;
    };
    const Case cases[] = {
        {{"tessarin", "--bogus"}, "tessarin: unknown option '--bogus' (see 'tessarin --help')"},
        {{"/usr/games/tessarin", "-x", "cat.jpg"},
         "tessarin: unknown option '-x' (see 'tessarin --help')"},
        {{"tessarin", "-"}, "tessarin: unknown option '-' (see 'tessarin --help')"},
        {{"tessarin", "-reverse=1"},
         "tessarin: unknown option '-reverse=1' (see 'tessarin --help')"},
        {{"tessarin", "a.jpg", "b.jpg"},
         "tessarin: only one picture at a time ('a.jpg' and 'b.jpg') (see 'tessarin --help')"},
        {{"tessarin", ""}, "tessarin: empty picture name (see 'tessarin --help')"},
        {{"tessarin", "--a\nb\tc"}, "tessarin: unknown option '--a?b?c' (see 'tessarin --help')"},
        {{"tessarin", "cat.jpg", "-platform"},
         "tessarin: option '-platform' needs a value (see 'tessarin --help')"},
        {{"tessarin", "-style="},
         "tessarin: option '-style=' needs a value (see 'tessarin --help')"},
        // The toolkit reads "=" only after -style, -stylesheet and -qmljsdebugger.
        {{"tessarin", "-platform=offscreen"},
         "tessarin: option '-platform=offscreen': write '-platform offscreen' (see 'tessarin "
         "--help')"},
        {{"tessarin", "--geometry=300x200"},
         "tessarin: option '--geometry=300x200': write '-geometry 300x200' (see 'tessarin "
         "--help')"},
        {{"tessarin", "-session=abc"},
         "tessarin: option '-session=abc': write '-session abc' (see 'tessarin --help')"},
        // Not an option of this toolkit version.
        {{"tessarin", "-sync"}, "tessarin: unknown option '-sync' (see 'tessarin --help')"},
        {{"tessarin", "-style", "bogus"},
         QStringLiteral("tessarin: unknown style 'bogus' (there are: %1) (see 'tessarin --help')")
             .arg(QStyleFactory::keys().join(", "))},
    };
    for (const Case& c : cases) {
        const CommandLine result = parseCommandLine(c.args);
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        EXPECT_EQ(result.action, Action::Fail);
        EXPECT_EQ(result.exitCode, kCommandLineErrorExit);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.message, c.message);
        EXPECT_FALSE(result.message.contains(u'\n'));
        EXPECT_TRUE(result.picture.isEmpty());
    }
}

TEST(CommandLineTest, OptionsTheWindowSystemLeftAreAMistake) {
    EXPECT_EQ(checkToolkitLeftovers("tessarin", {}, "xcb").action, Action::Play);
    const CommandLine left = checkToolkitLeftovers("tessarin", {"-geometry", "1x1"}, "offscreen");
    EXPECT_EQ(left.action, Action::Fail);
    EXPECT_EQ(left.exitCode, 2);
    EXPECT_EQ(left.message,
              "tessarin: the 'offscreen' window system does not take option '-geometry' (see "
              "'tessarin --help')");
}

TEST(CommandLineTest, HelpAndVersionTextsNameTheProgramAndItsVersion) {
    const CommandLine help = parseCommandLine({"/opt/games/bin/tessarin", "--help"});
    EXPECT_EQ(help.program, "tessarin");
    const QString usage = usageText(help.program);
    EXPECT_TRUE(usage.startsWith("Usage: tessarin [PICTURE]\n")) << usage.toStdString();
    for (const char* option : {"--help", "--version", "a BMP, JPEG, GIF, TIFF, PNG or WebP file"}) {
        EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
    }
    EXPECT_EQ(versionText(QStringLiteral("tessarin")), QStringLiteral("tessarin 1.2.6\n"));
}

TEST(CommandLineTest, RawArgumentsAreDecodedFromTheLocale) {
    const char* argv[] = {"tessarin", "\xE5\x9B\xBE\xE7\x89\x87.jpg", nullptr};  // 图片.jpg
    EXPECT_EQ(argumentList(2, argv), (QStringList{"tessarin", QStringLiteral("图片.jpg")}));
    EXPECT_EQ(argumentList(0, argv), QStringList{});
    // Handed on to the toolkit in the same bytes; what it leaves is read back.
    ToolkitArgv toolkit({"tessarin", "-qwindowtitle", QStringLiteral("图片")});
    ASSERT_EQ(toolkit.argc, 3);
    EXPECT_STREQ(toolkit.argv()[2], "\xE5\x9B\xBE\xE7\x89\x87");
    EXPECT_EQ(toolkit.argv()[3], nullptr);
    EXPECT_EQ(toolkit.remaining(), (QStringList{"-qwindowtitle", QStringLiteral("图片")}));
}

TEST(CommandLineTest, AnswerPrintsOnTheRightStreamAndReturnsTheExitCode) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerCommandLine(parseCommandLine({"tessarin", "--version"})), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "tessarin 1.2.6\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerCommandLine(parseCommandLine({"tessarin", "--help"})), 0);
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStdout()),
              usageText(QStringLiteral("tessarin")));
    testing::internal::CaptureStderr();
    EXPECT_EQ(answerCommandLine(parseCommandLine({"tessarin", "--bogus"})), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tessarin: unknown option '--bogus' (see 'tessarin --help')\n");
}

}  // namespace
