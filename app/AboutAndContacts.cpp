// The About box and the contact links of the Help menu.
#include "app/CTessarinDlg.h"
#include "dialogs/CAboutDlg.h"
#include "platform/Files.h"
#include "platform/ModalHost.h"
#include "res/Resources.h"

void CTessarinDlg::OnAbout() {
    CAboutDlg about(RunCount);
    platform::ModalHost::instance().runDialog(about);
}

void CTessarinDlg::OnContact(int textId) {
    const QString address = res::LoadText(textId);
    if (!address.isEmpty()) platform::Process().openUrl(address);
}
