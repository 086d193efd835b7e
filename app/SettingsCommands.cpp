// Puzzle.ini through the window: the settings applied at start, written at close, and reset.
#include "app/GameTexts.h"
#include "app/MainWindow.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "res/ResourceIds.h"

using namespace platform;

void MainWindow::applySettings() {
    m_settings = m_store.load();
    m_session.setLevel(m_settings.level, m_settings.size);
    m_restorePicture = false;
    updateLevelDisplay(false);

    m_timeLabel->setText(texts::kTimeNoPicture);
    m_stepsLabel->setText(texts::kStepsNoPicture);
    setStatus(texts::kStatusChoosePicture);
    menu().enableItem(res::ID_RESHUFFLE, false);

    menu().checkItem(res::ID_SHOW_NUMBERS, m_settings.showNumbers);
    m_renderer.setShowNumbers(m_settings.showNumbers);
    setNumberColor(m_settings.numberColor, m_settings.shownNumberColor());
    menu().checkItem(res::ID_SOUND_SWITCH, m_settings.soundOn);
    setSolvableOnly(m_settings.solvableOnly);
    updateBoardTools();

    // The stored picture is read now and dealt at the first paint. Only a picture that loads
    // keeps its path: one that does not is forgotten at the next save.
    const QString stored = m_settings.picturePath;
    m_settings.picturePath.clear();
    if (!stored.isEmpty()) {
        if (std::optional<OpenedPicture> opened = m_opener.reopen(stored)) {
            adoptPicture(std::move(*opened));
        }
        m_restorePicture = true;
    }
}

void MainWindow::saveSettings() {
    m_settings.level = m_session.level();
    m_settings.size = m_session.size();
    // While another copy writes the file the window does not wait: the save waits its turn
    // once the window is gone.
    m_settingsWaiting = !m_store.trySave(m_settings);
}

void MainWindow::resetSettings() {
    if (messageBox(
            this,
            QStringLiteral(
                "重置所有设置将导致您当前的游戏设置全部恢复至默认状态！\n\t您确定要执行该操作吗？"),
            QStringLiteral("警告"), kYesNo, QMessageBox::Warning,
            QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    m_store.erase();
    // From here this run ends the way a closed window does, but without saving and without
    // the quit question, and leaves with code 0.
    m_closing = true;
    stopClock();
    messageBox(this, QStringLiteral("所有设置已重置！程序将自动重启！"),
               QStringLiteral("已重置所有设置"), QMessageBox::Ok, QMessageBox::Information);
    // Stopped by the system while the notice was open: the game ends and does not start again.
    if (ended()) return;
    // The new copy starts first, on the defaults.
    process().restartExecutable();
    done(Rejected);
}
