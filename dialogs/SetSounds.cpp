// The sound files dialog.
#include "dialogs/SetSounds.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Files.h"
#include "platform/Sound.h"
#include "res/DialogTemplates.h"
#include "res/Resources.h"

using namespace platform;

namespace {

const QString kWavFilter = QStringLiteral("WAV声音文件(*.wav)|*.wav|");
const QString kPlayFailed = QStringLiteral("无法播放当前指定的音效文件！");
const QString kPlayFailedCaption = QStringLiteral("错误");
const QString kRestored = QStringLiteral("已恢复默认音效文件路径！");
const QString kRestoredCaption = QStringLiteral("提示");

}  // namespace

SetSounds::SetSounds(const QString& moveSound, const QString& clickSound,
                     const QString& finishSound, QWidget* parent)
    : DialogBase(res::SoundsTemplate(), parent),
      m_moveSound(moveSound),
      m_clickSound(clickSound),
      m_finishSound(finishSound) {
    m_fileDialog.filter = kWavFilter;
}

void SetSounds::DoDataExchange(DataExchange& dx) {
    DDX_Text(dx, res::IDC_MOVE_SOUND, m_moveSound);
    DDX_Text(dx, res::IDC_CLICK_SOUND, m_clickSound);
    DDX_Text(dx, res::IDC_FINISH_SOUND, m_finishSound);
}

bool SetSounds::OnInitDialog() {
    DialogBase::OnInitDialog();
    // Without the bitmap the buttons keep their "PLAY" text rather than turn blank.
    const QPixmap play = res::LoadBitmapResource(res::IDB_PLAY);
    if (!play.isNull()) {
        for (int id : {res::IDC_PLAY_MOVE, res::IDC_PLAY_CLICK, res::IDC_PLAY_FINISH}) {
            setButtonBitmap(id, play);
        }
    }
    m_exeDir = ExecutableDir();
    return true;
}

void SetSounds::OnCommand(int id) {
    switch (id) {
        case res::IDC_PLAY_MOVE:
            OnPlay(&SetSounds::m_moveSound);
            break;
        case res::IDC_PLAY_CLICK:
            OnPlay(&SetSounds::m_clickSound);
            break;
        case res::IDC_PLAY_FINISH:
            OnPlay(&SetSounds::m_finishSound);
            break;
        case res::IDC_CHANGE_MOVE:
            OnChange(&SetSounds::m_moveSound);
            break;
        case res::IDC_CHANGE_CLICK:
            OnChange(&SetSounds::m_clickSound);
            break;
        case res::IDC_CHANGE_FINISH:
            OnChange(&SetSounds::m_finishSound);
            break;
        case res::IDC_RESTORE_SOUNDS:
            OnRestoreDefaults();
            break;
        default:
            break;
    }
}

void SetSounds::PlaySoundFile(const QString& path) {
    if (!Sound().play(path)) {
        MessageBox(this, kPlayFailed, kPlayFailedCaption, MsgButtons::Ok, MsgIcon::Error);
    }
}

void SetSounds::OnPlay(QString SetSounds::*sound) {
    // What the edit holds is played, stored or not.
    UpdateData(true);
    PlaySoundFile(this->*sound);
}

void SetSounds::OnChange(QString SetSounds::*sound) {
    const std::optional<QString> chosen = ModalHost::instance().openFile(this, m_fileDialog);
    if (!chosen || chosen->isEmpty()) return;
    this->*sound = QDir::toNativeSeparators(*chosen);
    m_fileDialog.initialDir = QFileInfo(*chosen).absolutePath();
    // The edits are not read first: a typed path that no PLAY has read gives way to the
    // stored one.
    UpdateData(false);
}

void SetSounds::OnRestoreDefaults() {
    m_moveSound = m_exeDir + res::kDefaultMoveSound;
    m_clickSound = m_exeDir + res::kDefaultClickSound;
    m_finishSound = m_exeDir + res::kDefaultFinishSound;
    UpdateData(false);
    MessageBox(this, kRestored, kRestoredCaption, MsgButtons::Ok, MsgIcon::None);
}

void SetSounds::OnOK() { OnConfirm(); }

void SetSounds::OnConfirm() {
    UpdateData(true);
    struct Check {
        const QString& path;
        QString text;
        QString caption;
    };
    const Check checks[] = {
        {m_moveSound, QStringLiteral("您设置的移动音效文件不存在，请重新设置！"),
         QStringLiteral("移动音效文件不存在")},
        {m_clickSound, QStringLiteral("您设置的点击音效文件不存在，请重新设置！"),
         QStringLiteral("点击音效文件不存在")},
        {m_finishSound, QStringLiteral("您设置的完成音效文件不存在，请重新设置！"),
         QStringLiteral("完成音效文件不存在")},
    };
    // Only the first missing file is reported; the dialog stays as the player left it.
    for (const Check& check : checks) {
        if (!FileExists(check.path)) {
            MessageBox(this, check.text, check.caption, MsgButtons::Ok, MsgIcon::Error);
            return;
        }
    }
    DialogBase::OnOK();
}
