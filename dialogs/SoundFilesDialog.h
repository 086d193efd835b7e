#pragma once
// The sound files dialog: the move, refused-click and completion sounds, each with a PLAY
// and a change button, a way back to the shipped sounds, and OK only when all three files
// exist.
#include "platform/DialogBase.h"
#include "platform/ModalHost.h"
#include "settings/Settings.h"

class SoundFilesDialog : public platform::DialogBase {
public:
    // `soundsDir` is the folder of the shipped sounds, with a trailing separator.
    SoundFilesDialog(const settings::SoundFiles& sounds, QString soundsDir,
                     QWidget* parent = nullptr);

    // The caller takes these back only after OK.
    const settings::SoundFiles& sounds() const { return m_sounds; }

protected:
    void onInitDialog() override;
    void onOk() override;

private:
    // The paths into the three edits, and back into the members.
    void showSounds();
    void readSounds();
    void playSoundFile(const QString& path);
    // PLAY reads the edits and plays one of the three files; a change button replaces one
    // from the file dialog.
    void onPlay(QString settings::SoundFiles::*sound);
    void onChange(QString settings::SoundFiles::*sound);
    void onRestoreDefaults();

    settings::SoundFiles m_sounds;
    // One file-open set-up for the dialog's life, shared by the three change buttons; it
    // remembers the folder of the last file chosen.
    platform::OpenFileSpec m_fileDialog;
    QString m_soundsDir;
};
