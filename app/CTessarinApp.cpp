#include "app/CTessarinApp.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>

#include "app/CTessarinDlg.h"
#include "platform/ModalHost.h"
#include "res/Resources.h"

CTessarinApp::CTessarinApp(int& argc, char** argv) : m_app(argc, argv) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(res::AppIcon());
    // Standard buttons and dialogs speak the program's language.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    if (m_qtTranslator.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                            QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&m_qtTranslator);
    }
}

int CTessarinApp::InitInstance() {
    CTessarinDlg dialog;
    platform::ModalHost::instance().runDialog(dialog);
    return 0;
}
