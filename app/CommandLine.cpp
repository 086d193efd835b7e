// The command line, read before the application object exists.
#include "app/CommandLine.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

#ifdef TESSARIN_VERSION
const QString kVersion = QStringLiteral(TESSARIN_VERSION);
#else
const QString kVersion = QStringLiteral("unknown");
#endif

const QString kDefaultProgram = QStringLiteral("tessarin");

// The toolkit reads these itself once it starts; the ones in the first list take a value.
// Both the single- and the double-dash spelling reach it, and "-style=fusion" as well.
const QStringList kToolkitOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowtitle"),
    QStringLiteral("qwindowicon"),     QStringLiteral("geometry"),
    QStringLiteral("title"),           QStringLiteral("icon"),
    QStringLiteral("display"),         QStringLiteral("name"),
    QStringLiteral("session"),         QStringLiteral("style"),
    QStringLiteral("stylesheet"),      QStringLiteral("qmljsdebugger"),
};
const QStringList kToolkitFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),        QStringLiteral("testability"),
};

// An argument as shown in a message: control characters would break the one line.
QString Shown(QString arg) {
    for (QChar& c : arg) {
        if (c.category() == QChar::Other_Control) c = u'?';
    }
    return arg;
}

CommandLine Failure(const QString& program, const QString& what) {
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.program = program;
    result.message = QStringLiteral("%1: %2 (see '%1 --help')").arg(program, what);
    result.exitCode = kCommandLineErrorExit;
    return result;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    result.program = arguments.isEmpty() || arguments.first().isEmpty()
                         ? kDefaultProgram
                         : QFileInfo(arguments.first()).fileName();
    const QString& program = result.program;
    QString picture;
    bool optionsEnded = false;

    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const bool isOption = !optionsEnded && arg.startsWith(u'-');
        if (!isOption) {
            if (arg.isEmpty()) return Failure(program, QStringLiteral("empty picture name"));
            if (!picture.isEmpty()) {
                return Failure(program, QStringLiteral("only one picture at a time ('%1' and '%2')")
                                            .arg(Shown(picture), Shown(arg)));
            }
            picture = arg;
            continue;
        }
        if (arg == u"--") {
            optionsEnded = true;
            continue;
        }
        // Help and version end the reading: nothing after them matters.
        if (arg == u"--help" || arg == u"-h") {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (arg == u"--version") {
            result.action = CommandLine::Action::Version;
            return result;
        }

        QString name = arg.mid(arg.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool hasInlineValue = equals >= 0;
        if (hasInlineValue) name.truncate(equals);
        if (kToolkitOptionsWithValue.contains(name)) {
            if (!hasInlineValue && ++i >= arguments.size()) {
                return Failure(program,
                               QStringLiteral("option '%1' needs a value").arg(Shown(arg)));
            }
            continue;
        }
        if (kToolkitFlags.contains(name) && !hasInlineValue) continue;
        return Failure(program, QStringLiteral("unknown option '%1'").arg(Shown(arg)));
    }

    // A later change of the working folder must not change which file is meant.
    if (!picture.isEmpty()) {
        result.picture =
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(picture).absoluteFilePath()));
    }
    return result;
}

QString usageText(const QString& program) {
    return QStringLiteral(
               "Usage: %1 [PICTURE]\n"
               "A sliding-tile picture puzzle. With PICTURE (a BMP, JPEG, GIF or TIFF file),\n"
               "the game starts with that picture dealt.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "      --version  show the version and exit\n"
               "\n"
               "The toolkit's own options, such as -platform or -style, are accepted as well.\n")
        .arg(program);
}

QString versionText(const QString& program) {
    return QStringLiteral("%1 %2\n").arg(program, kVersion);
}

QStringList argumentList(int argc, const char* const* argv) {
    QStringList list;
    for (int i = 0; i < argc && argv[i]; ++i) list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

int answerCommandLine(const CommandLine& command) {
    switch (command.action) {
        case CommandLine::Action::Help:
            std::fputs(usageText(command.program).toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::fputs(versionText(command.program).toLocal8Bit().constData(), stdout);
            return 0;
        case CommandLine::Action::Fail:
            std::fprintf(stderr, "%s\n", command.message.toLocal8Bit().constData());
            return command.exitCode;
        case CommandLine::Action::Play:
            break;
    }
    return 0;
}
