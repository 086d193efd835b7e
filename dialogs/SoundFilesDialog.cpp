// The sound files dialog.
#include "dialogs/SoundFilesDialog.h"

#include <QDir>
#include <QFileInfo>

#include "dialogs/DialogTexts.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "res/DialogTemplates.h"
#include "res/Resources.h"

using namespace platform;

SoundFilesDialog::SoundFilesDialog(const settings::SoundFiles& sounds, QString soundsDir,
                                   QWidget* parent)
    : DialogBase(res::soundsTemplate(), parent),
      m_sounds(sounds),
      m_soundsDir(std::move(soundsDir)) {
    using settings::SoundFiles;
    onButton(res::IDC_PLAY_MOVE, [this] { onPlay(&SoundFiles::move); });
    onButton(res::IDC_PLAY_CLICK, [this] { onPlay(&SoundFiles::click); });
    onButton(res::IDC_PLAY_FINISH, [this] { onPlay(&SoundFiles::finish); });
    onButton(res::IDC_CHANGE_MOVE, [this] { onChange(&SoundFiles::move); });
    onButton(res::IDC_CHANGE_CLICK, [this] { onChange(&SoundFiles::click); });
    onButton(res::IDC_CHANGE_FINISH, [this] { onChange(&SoundFiles::finish); });
    onButton(res::IDC_RESTORE_SOUNDS, [this] { onRestoreDefaults(); });
    m_fileDialog.nameFilters = {fileFilter(texts::wavFilter(), {QStringLiteral("*.wav")})};
}

void SoundFilesDialog::showSounds() {
    setControlText(res::IDC_MOVE_SOUND, m_sounds.move);
    setControlText(res::IDC_CLICK_SOUND, m_sounds.click);
    setControlText(res::IDC_FINISH_SOUND, m_sounds.finish);
}

void SoundFilesDialog::readSounds() {
    m_sounds.move = controlText(res::IDC_MOVE_SOUND);
    m_sounds.click = controlText(res::IDC_CLICK_SOUND);
    m_sounds.finish = controlText(res::IDC_FINISH_SOUND);
}

void SoundFilesDialog::onInitDialog() {
    showSounds();
    // Without the bitmap the buttons keep their "PLAY" text rather than turn blank.
    const QPixmap play = res::loadBitmap(res::IDB_PLAY);
    if (!play.isNull()) {
        for (int id : {res::IDC_PLAY_MOVE, res::IDC_PLAY_CLICK, res::IDC_PLAY_FINISH}) {
            setButtonBitmap(id, play);
        }
    }
}

void SoundFilesDialog::playSoundFile(const QString& path) {
    if (!soundPlayer().play(path)) {
        messageBox(this, texts::playFailed(), texts::playFailedCaption(), QMessageBox::Ok,
                   QMessageBox::Critical);
    }
}

void SoundFilesDialog::onPlay(QString settings::SoundFiles::*sound) {
    // What the edit holds is played, stored or not.
    readSounds();
    playSoundFile(m_sounds.*sound);
}

void SoundFilesDialog::onChange(QString settings::SoundFiles::*sound) {
    const std::optional<QString> chosen = ModalHost::instance().openFile(this, m_fileDialog);
    if (!chosen || chosen->isEmpty()) return;
    m_sounds.*sound = QDir::toNativeSeparators(*chosen);
    m_fileDialog.initialDir = QFileInfo(*chosen).absolutePath();
    // The edits are not read first: a typed path that no PLAY has read gives way to the
    // stored one.
    showSounds();
}

void SoundFilesDialog::onRestoreDefaults() {
    m_sounds = settings::defaultSoundFiles(m_soundsDir);
    showSounds();
    messageBox(this, texts::soundsRestored(), texts::soundsRestoredCaption(), QMessageBox::Ok,
               QMessageBox::NoIcon);
}

// OK only when all three files exist.
void SoundFilesDialog::onOk() {
    readSounds();
    struct Check {
        const QString& path;
        QString text;
        QString caption;
    };
    const Check checks[] = {
        {m_sounds.move, texts::moveSoundMissing(), texts::moveSoundMissingCaption()},
        {m_sounds.click, texts::clickSoundMissing(), texts::clickSoundMissingCaption()},
        {m_sounds.finish, texts::finishSoundMissing(), texts::finishSoundMissingCaption()},
    };
    // Only the first missing file is reported; the dialog stays as the player left it.
    for (const Check& check : checks) {
        if (!fileExists(check.path)) {
            messageBox(this, check.text, check.caption, QMessageBox::Ok, QMessageBox::Critical);
            return;
        }
    }
    done(Accepted);
}
