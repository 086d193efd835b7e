#pragma once
// The sound files dialog: the move, refused-click and completion sounds, each with a PLAY
// and a change button, a way back to the defaults beside the executable, and OK only when
// all three files exist.
#include "platform/DialogBase.h"
#include "platform/ModalHost.h"

class SetSounds : public platform::DialogBase {
public:
    SetSounds(const QString& moveSound, const QString& clickSound, const QString& finishSound,
              QWidget* parent = nullptr);

    // The caller copies these back only after OK.
    QString m_moveSound;
    QString m_clickSound;
    QString m_finishSound;

    // The executable's directory with a trailing separator; empty until the dialog opens.
    const QString& exeDir() const { return m_exeDir; }

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

private:
    void PlaySoundFile(const QString& path);
    // PLAY reads the edits and plays one of the three members; a change button replaces one
    // from the file dialog.
    void OnPlay(QString SetSounds::*sound);
    void OnChange(QString SetSounds::*sound);
    void OnRestoreDefaults();
    void OnConfirm();

    // One file-open set-up for the dialog's life, shared by the three change buttons; it
    // remembers the folder of the last file chosen.
    platform::OpenFileSpec m_fileDialog;
    QString m_exeDir;
};
