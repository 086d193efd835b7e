#pragma once
// The application: sets up the toolkit, runs the main window modally, and ends with it.
#include <QApplication>
#include <QTranslator>

// Loads the toolkit's own Simplified Chinese texts (standard buttons and dialogs) into
// `translator` and installs it; false when the translation is not on this machine.
bool installToolkitTranslation(QTranslator& translator);

class MainWindow;

// Runs the main window until it ends: by the player's quit, or by a stop the system asks for
// (SIGTERM, SIGINT), which ends the game as a confirmed quit does, without the question and
// with any box or dialog then open closed unanswered. The exit code of the process.
int runMainWindow(MainWindow& window);

class Application {
public:
    // `style` is the one asked for on the command line, empty when none was.
    Application(int& argc, char** argv, const QString& style = QString());
    // Runs the whole program, dealing `startPicture` at once when one is given; the exit code
    // of the process.
    int run(const QString& startPicture = QString());

private:
    QApplication m_app;
    QTranslator m_qtTranslator;
};
