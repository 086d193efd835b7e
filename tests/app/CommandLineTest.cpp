// The command line: a picture, --help, --version, the toolkit's options and every mistake.
#include <gtest/gtest.h>

#include <QDir>

#include "app/CommandLine.h"

namespace {

using Action = CommandLine::Action;

QString Absolute(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

TEST(CommandLineTest, ArgumentsGiveTheActionAndThePicture) {
    struct Case {
        QStringList args;
        Action action;
        QString picture;
    };
    const QString absolute = QDir::rootPath() + QStringLiteral("pictures/cat.jpg");
    const Case cases[] = {
        {{"tessarin"}, Action::Play, {}},
        {{"tessarin", absolute}, Action::Play, absolute},
        // Relative names are fixed to the folder the game was started in.
        {{"tessarin", "holiday.jpg"}, Action::Play, Absolute("holiday.jpg")},
        {{"tessarin", "../up/./shot.tif"}, Action::Play, Absolute("../up/shot.tif")},
        // A missing file is the picture dialog's business: the game shows its own error box.
        {{"tessarin", "no-such-picture.bmp"}, Action::Play, Absolute("no-such-picture.bmp")},
        {{"tessarin", "--help"}, Action::Help, {}},
        {{"tessarin", "-h"}, Action::Help, {}},
        {{"tessarin", "cat.jpg", "--help"}, Action::Help, {}},
        {{"tessarin", "--version"}, Action::Version, {}},
        {{"tessarin", "--version", "--bogus"}, Action::Version, {}},
        // The toolkit's options and their values are left for it, not taken as a picture.
        {{"tessarin", "-platform", "offscreen", "cat.jpg"}, Action::Play, Absolute("cat.jpg")},
        {{"tessarin", "--platform", "xcb"}, Action::Play, {}},
        {{"tessarin", "-style=fusion", "-reverse", "cat.jpg"}, Action::Play, Absolute("cat.jpg")},
        // After "--" a name that starts with a dash is a picture.
        {{"tessarin", "--", "-odd.png"}, Action::Play, Absolute("-odd.png")},
        {{"tessarin", "--", "--help"}, Action::Play, Absolute("--help")},
        {{}, Action::Play, {}},
    };
    for (const Case& c : cases) {
        const CommandLine result = parseCommandLine(c.args);
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.picture, c.picture);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.message.isEmpty());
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

TEST(CommandLineTest, HelpAndVersionTextsNameTheProgramAndItsVersion) {
    const CommandLine help = parseCommandLine({"/opt/games/bin/tessarin", "--help"});
    EXPECT_EQ(help.program, "tessarin");
    const QString usage = usageText(help.program);
    EXPECT_TRUE(usage.startsWith("Usage: tessarin [PICTURE]\n")) << usage.toStdString();
    for (const char* option : {"--help", "--version", "BMP, JPEG, GIF or TIFF"}) {
        EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
    }
    EXPECT_EQ(versionText(QStringLiteral("tessarin")), QStringLiteral("tessarin 1.2.6\n"));
}

TEST(CommandLineTest, RawArgumentsAreDecodedFromTheLocale) {
    const char* argv[] = {"tessarin", "\xE5\x9B\xBE\xE7\x89\x87.jpg", nullptr};  // 图片.jpg
    EXPECT_EQ(argumentList(2, argv), (QStringList{"tessarin", QStringLiteral("图片.jpg")}));
    EXPECT_EQ(argumentList(0, argv), QStringList{});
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
