// Puzzle.ini: read once at start, written once at close, deleted by the reset command.
#include <climits>

#include "app/CTessarinDlg.h"
#include "app/GameTexts.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "platform/ProfileFile.h"
#include "res/Resources.h"
#include "settings/Levels.h"
#include "settings/Options.h"
#include "settings/SettingsKeys.h"

using namespace platform;
using namespace settings;

namespace {

QString Str(const char16_t* s) { return QString::fromUtf16(s); }

int ReadInt(const QString& ini, const IntKey& k) {
    return GetProfileInt(ini, Str(k.section), Str(k.key), k.def);
}
QString ReadString(const QString& ini, const StringKey& k) {
    return GetProfileString(ini, Str(k.section), Str(k.key));
}
void WriteInt(const QString& ini, const IntKey& k, int value) {
    WriteProfileString(ini, Str(k.section), Str(k.key), QString::number(value));
}
void WriteString(const QString& ini, const StringKey& k, const QString& value) {
    WriteProfileString(ini, Str(k.section), Str(k.key), value);
}

// A stored sound that is not found falls back to the default beside the executable.
QString StoredSoundOrDefault(const QString& ini, const StringKey& k, const QString& fallback) {
    const QString stored = ReadString(ini, k);
    return FileExists(stored) ? stored : fallback;
}

int Increment(int value) { return value < INT_MAX ? value + 1 : INT_MAX; }

}  // namespace

void CTessarinDlg::LoadSettings() {
    m_flags = GameFlags{};
    m_restorePicture = false;

    m_level = ReadInt(m_iniPath, kLevel);
    if (PresetForLevel(m_level)) {
        m_pic.m_rows = kPresetSizes[m_level].rows;
        m_pic.m_columns = kPresetSizes[m_level].columns;
    } else if (m_level == kCustomLevel) {
        // A stored size the board cannot deal is brought to the nearest size it can.
        m_pic.m_rows = std::clamp(ReadInt(m_iniPath, kCustomRows), kMinRows, kMaxRows);
        m_pic.m_columns = std::clamp(ReadInt(m_iniPath, kCustomColumns), kMinColumns, kMaxColumns);
    }
    UpdateLevelDisplay(false);

    m_steps = 0;
    m_seconds = 0;
    setControlText(res::IDC_TIME, texts::kTimeNoPicture);
    setControlText(res::IDC_STEPS, texts::kStepsNoPicture);
    setControlText(res::IDC_STATUS, texts::kStatusChoosePicture);
    menu().enableItem(res::ID_RESHUFFLE, false);

    m_showNum = ReadInt(m_iniPath, kShowNum) != 0;
    menu().checkItem(res::ID_SHOW_NUMBERS, m_showNum);
    m_pic.m_showNumbers = m_showNum;

    m_numColor = ReadInt(m_iniPath, kNumColor);
    if (m_numColor >= 1 && m_numColor <= 3) m_pic.m_hintColor = FixedHintColor(m_numColor);
    if (m_numColor == 4) {
        menu().checkRadioByPosition(ColorMenu(menu()), 0, 4, 4);
        // Only the colour bits of a stored value count.
        m_pic.m_hintColor = static_cast<ColorRef>(ReadInt(m_iniPath, kCustomNumColor)) & 0x00FFFFFF;
    } else {
        // Any other choice leaves the numbers red, the board's own colour, and marks no item.
        menu().checkRadioByPosition(ColorMenu(menu()), 0, 2, m_numColor - 1);
    }

    m_enableSound = ReadInt(m_iniPath, kEnableSound) != 0;
    menu().checkItem(res::ID_SOUND_SWITCH, m_enableSound);

    // The switch inverts the option back and sets its menu marks.
    m_checkAchievable = ReadInt(m_iniPath, kCheckAchievable) == 0;
    OnSolvableOnly();

    m_moveSound = StoredSoundOrDefault(m_iniPath, kMoveSound, m_exeDir + res::kDefaultMoveSound);
    m_clickSound = StoredSoundOrDefault(m_iniPath, kClickSound, m_exeDir + res::kDefaultClickSound);
    m_finishSound =
        StoredSoundOrDefault(m_iniPath, kFinishSound, m_exeDir + res::kDefaultFinishSound);

    const QString picture = ReadString(m_iniPath, kPicPath);
    if (!picture.isEmpty()) {
        m_pic.LoadPicture(picture);
        m_restorePicture = true;
    }

    RunCount = Increment(ReadInt(m_iniPath, kRunTimes));
}

void CTessarinDlg::SaveSettings() {
    WriteInt(m_iniPath, kLevel, m_level);
    if (m_level == kCustomLevel) {
        WriteInt(m_iniPath, kCustomRows, m_pic.m_rows);
        WriteInt(m_iniPath, kCustomColumns, m_pic.m_columns);
    }
    WriteInt(m_iniPath, kRunTimes, Increment(ReadInt(m_iniPath, kRunTimes)));
    WriteInt(m_iniPath, kShowNum, m_showNum ? 1 : 0);
    WriteInt(m_iniPath, kNumColor, m_numColor);
    if (m_numColor == 4) WriteInt(m_iniPath, kCustomNumColor, static_cast<int>(m_pic.m_hintColor));
    WriteInt(m_iniPath, kEnableSound, m_enableSound ? 1 : 0);
    WriteInt(m_iniPath, kCheckAchievable, m_checkAchievable ? 1 : 0);
    WriteString(m_iniPath, kPicPath, m_pic.m_path);
    WriteString(m_iniPath, kMoveSound, m_moveSound);
    WriteString(m_iniPath, kClickSound, m_clickSound);
    WriteString(m_iniPath, kFinishSound, m_finishSound);
}

void CTessarinDlg::ResetSettings() {
    if (MessageBox(
            this,
            QStringLiteral(
                "重置所有设置将导致您当前的游戏设置全部恢复至默认状态！\n\t您确定要执行该操作吗？"),
            QStringLiteral("警告"), MsgButtons::YesNo, MsgIcon::Exclamation, IdNo) != IdYes) {
        return;
    }
    DeleteFileAt(m_iniPath);
    MessageBox(this, QStringLiteral("所有设置已重置！程序将自动重启！"),
               QStringLiteral("已重置所有设置"), MsgButtons::Ok, MsgIcon::Information);
    // Nothing is saved: the new process starts on the defaults.
    Process().restartExecutable();
    Process().exitProcess(0);
}
