#pragma once
// The command line: `tessarin [PICTURE]`, `--help`, `--version`. It is read before the window
// system is touched, so help and version work without a display and a mistake costs nothing.
#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action {
        Play,     // start the game; with `picture` when one was named
        Help,     // print usageText() and exit 0
        Version,  // print versionText() and exit 0
        Fail,     // print `message` on the error stream and exit with `exitCode`
    };
    Action action = Action::Play;
    QString program;  // the name the program was started by, for the texts below
    QString picture;  // absolute path of the picture to deal at start; empty when none
    QString message;  // one line explaining the mistake
    int exitCode = 0;
};

inline constexpr int kCommandLineErrorExit = 2;

// `arguments` as the process got them, program name first. The toolkit's own options
// (-platform, -style, ... and their values) pass through untouched for it to read later. A
// picture that does not exist is still a picture: the game reports it as the picture dialog
// would.
CommandLine parseCommandLine(const QStringList& arguments);

QString usageText(const QString& program);
QString versionText(const QString& program);

// Converts the raw argument vector (in the locale's encoding).
QStringList argumentList(int argc, const char* const* argv);

// Prints what a Help, Version or Fail result asks for and returns the exit code.
int answerCommandLine(const CommandLine& command);
