// Number hints, their colour, the sound switch and the sound files command.
#include "settings/Options.h"

#include "app/CTessarinDlg.h"
#include "dialogs/SetSounds.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "res/ResourceIds.h"

using namespace platform;

namespace settings {

ColorRef FixedHintColor(int choice) {
    switch (choice) {
        case 2:
            return 0x0000FF00;
        case 3:
            return 0x00FF0000;
        default:
            return 0x000000FF;
    }
}

QMenu* ColorMenu(const MenuBar& menu) { return menu.submenu({1, 2}); }

}  // namespace settings

using namespace settings;

namespace {

// The number and colour commands redraw only a board that is in play.
void RedrawNumbers(CTessarinDlg& dlg) {
    if (dlg.m_flags.BoardReady && !dlg.m_flags.GameFinished) {
        dlg.m_pic.RenderBoard();
        dlg.clientArea()->update();
    }
}

}  // namespace

void CTessarinDlg::OnShowNumbers() {
    m_showNum = !m_showNum;
    menu().checkItem(res::ID_SHOW_NUMBERS, m_showNum);
    m_pic.m_showNumbers = m_showNum;
    RedrawNumbers(*this);
}

void CTessarinDlg::OnFixedColor(int choice) {
    m_numColor = choice;
    m_pic.m_hintColor = FixedHintColor(choice);
    menu().checkRadioByPosition(ColorMenu(menu()), 0, 4, choice - 1);
    RedrawNumbers(*this);
}

void CTessarinDlg::OnCustomColor() {
    const std::optional<ColorRef> color = ModalHost::instance().chooseColor(this);
    if (!color) return;
    m_numColor = 4;
    m_pic.m_hintColor = *color;
    menu().checkRadioByPosition(ColorMenu(menu()), 0, 4, 4);
    RedrawNumbers(*this);
}

void CTessarinDlg::OnSoundSwitch() {
    m_enableSound = !m_enableSound;
    menu().checkItem(res::ID_SOUND_SWITCH, m_enableSound);
}

void CTessarinDlg::OnSoundFiles() {
    SetSounds dialog(m_moveSound, m_clickSound, m_finishSound);
    if (ModalHost::instance().runDialog(dialog) != IdOk) return;
    m_moveSound = dialog.m_moveSound;
    m_clickSound = dialog.m_clickSound;
    m_finishSound = dialog.m_finishSound;
}
