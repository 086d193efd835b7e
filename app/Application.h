#pragma once
// The application: sets up the toolkit, runs the main window modally, and ends with it.
#include <QApplication>
#include <QTranslator>

// Loads the toolkit's own Simplified Chinese texts (standard buttons and dialogs) into
// `translator` and installs it; false when the translation is not on this machine.
bool installToolkitTranslation(QTranslator& translator);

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
