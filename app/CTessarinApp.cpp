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
    InstallToolkitTranslation(m_qtTranslator);
}

bool InstallToolkitTranslation(QTranslator& translator) {
    // Standard buttons and dialogs speak the program's language.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    if (!translator.load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(&translator);
}

int CTessarinApp::InitInstance() {
    CTessarinDlg dialog;
    platform::ModalHost::instance().runDialog(dialog);
    return 0;
}
