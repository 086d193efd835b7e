#pragma once
// The application: sets up the toolkit, runs the main window modally, and ends with it.
#include <QApplication>
#include <QTranslator>

class CTessarinApp {
public:
    CTessarinApp(int& argc, char** argv);
    // Runs the whole program; the exit code of the process.
    int InitInstance();

private:
    QApplication m_app;
    QTranslator m_qtTranslator;
};
