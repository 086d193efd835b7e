// The About box and the contact links of the Help menu.
#include "app/MainWindow.h"
#include "dialogs/AboutDialog.h"
#include "platform/Files.h"
#include "platform/ModalHost.h"
#include "res/Resources.h"

void MainWindow::onAbout() {
    AboutDialog about(m_settings.runCount);
    platform::ModalHost::instance().runDialog(about);
}

void MainWindow::onContact(int textId) {
    const QString address = res::loadText(textId);
    if (!address.isEmpty()) platform::process().openUrl(address);
}
