// Difficulty levels: the preset and custom commands, ApplyLevel and the level display.
#include "settings/Levels.h"

#include "app/CTessarinDlg.h"
#include "app/GameTexts.h"
#include "dialogs/SetCustomLevel.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "res/ResourceIds.h"

using namespace platform;

namespace settings {

namespace {

constexpr LevelPreset kPresets[] = {
    {res::ID_LEVEL_0, u"等级:入门级", u"状态:级别已更改为 入门"},
    {res::ID_LEVEL_1, u"等级:初级", u"状态:级别已更改为 初级"},
    {res::ID_LEVEL_2, u"等级:中级", u"状态:级别已更改为 中级"},
    {res::ID_LEVEL_3, u"等级:高级", u"状态:级别已更改为 高级"},
};

}  // namespace

const LevelPreset* PresetForLevel(int level) {
    return level >= 0 && level < 4 ? &kPresets[level] : nullptr;
}

QString LevelLabel(int level) {
    if (const LevelPreset* p = PresetForLevel(level)) return QString::fromUtf16(p->label);
    return level == kCustomLevel ? QStringLiteral("等级:自定义") : QString();
}

QString LevelStatus(int level) {
    if (const LevelPreset* p = PresetForLevel(level)) return QString::fromUtf16(p->status);
    return level == kCustomLevel ? QStringLiteral("状态:级别已更改为 自定义") : QString();
}

QMenu* LevelMenu(const MenuBar& menu) { return menu.submenu({1, 0}); }

}  // namespace settings

using namespace settings;

namespace {

const QString kLevelQuestion =
    QStringLiteral("游戏正在进行中，更换级别将导致游戏重新开始！\n\t您确定要更换级别吗？");

// A level change ends a running game: the player is asked first.
bool ConfirmLevelChange(CTessarinDlg& dlg) {
    return !dlg.m_flags.GameRunning ||
           MessageBox(&dlg, kLevelQuestion, texts::kRunningCaption, MsgButtons::YesNo,
                      MsgIcon::Exclamation, IdNo) == IdYes;
}

}  // namespace

void CTessarinDlg::OnPresetLevel(int level) {
    if (m_level == level || !ConfirmLevelChange(*this)) return;
    ApplyLevel(level, 0, 0);
}

void CTessarinDlg::OnCustomLevel() {
    if (!ConfirmLevelChange(*this)) return;
    SetCustomLevel dialog(this);
    dialog.m_rows = m_pic.m_rows;
    dialog.m_columns = m_pic.m_columns;
    if (ModalHost::instance().runDialog(dialog) != IdOk) return;
    ApplyLevel(dialog.m_level, dialog.m_rows, dialog.m_columns);
}

void CTessarinDlg::ApplyLevel(int level, int rows, int columns) {
    m_level = level;
    if (m_flags.GameFinished) menu().setItemText(res::ID_RESHUFFLE, texts::kReshuffleItem);
    if (m_flags.BoardReady) m_pic.FreeGrid();
    if (m_flags.GameRunning) StopClock();
    if (PresetForLevel(level)) {
        m_pic.m_rows = kPresetSizes[level].rows;
        m_pic.m_columns = kPresetSizes[level].columns;
    } else {
        m_pic.m_rows = rows;
        m_pic.m_columns = columns;
    }
    m_pic.BuildBoard(m_checkAchievable);
    Invalidate();
    m_flags.GameRunning = false;
    m_flags.GameFinished = false;
    RestartCounters();
    UpdateLevelDisplay(true);
}

void CTessarinDlg::UpdateLevelDisplay(bool showStatus) {
    if (m_level < 0 || m_level > kCustomLevel) return;
    setControlText(res::IDC_LEVEL, LevelLabel(m_level));
    if (showStatus) SetStatus(LevelStatus(m_level));
    menu().checkRadioByPosition(LevelMenu(menu()), 0, 5, LevelMenuPosition(m_level));
}
