// Difficulty levels: the preset and custom commands, applying a level and its display.
#include "app/LevelCommands.h"

#include "app/GameTexts.h"
#include "app/MainWindow.h"
#include "dialogs/CustomLevelDialog.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "res/Resources.h"

using namespace platform;

namespace {

bool isLevel(int level) { return level >= 0 && level <= game::kCustomLevel; }

const QString kLevelQuestion =
    QStringLiteral("游戏正在进行中，更换级别将导致游戏重新开始！\n\t您确定要更换级别吗？");

}  // namespace

QString levelLabel(int level) {
    return isLevel(level) ? QStringLiteral("等级:") + res::levelTitle(level) : QString();
}

QString levelStatus(int level) {
    return isLevel(level) ? QStringLiteral("状态:级别已更改为 ") + res::levelName(level)
                          : QString();
}

bool MainWindow::confirmLevelChange() {
    // A level change ends a running game: the player is asked first.
    return !m_session.running() ||
           messageBox(this, kLevelQuestion, texts::kRunningCaption, kYesNo, QMessageBox::Warning,
                      QMessageBox::No) == QMessageBox::Yes;
}

void MainWindow::onPresetLevel(int level) {
    if (m_session.level() == level || !confirmLevelChange()) return;
    applyLevel(level, 0, 0);
}

void MainWindow::onCustomLevel() {
    if (!confirmLevelChange()) return;
    CustomLevelDialog dialog(this);
    const game::GridSize size = m_session.size();
    dialog.setGridSize(size.rows, size.columns);
    if (ModalHost::instance().runDialog(dialog) != QDialog::Accepted) return;
    applyLevel(dialog.level(), dialog.rows(), dialog.columns());
}

void MainWindow::applyLevel(int level, int rows, int columns) {
    if (m_session.running()) stopClock();
    const game::GridSize size =
        game::isPresetLevel(level) ? game::kPresetSizes[level] : game::GridSize{rows, columns};
    m_session.setLevel(level, size);
    // Without a board there is nothing to deal yet; the next picture deals at this size.
    if (m_session.hasBoard()) dealBoard(m_settings.solvableOnly);
    refreshBoard();
    restartCounters();
    updateLevelDisplay(true);
}

void MainWindow::updateLevelDisplay(bool showStatus) {
    const int level = m_session.level();
    if (!isLevel(level)) return;
    m_levelLabel->setText(levelLabel(level));
    if (showStatus) setStatus(levelStatus(level));
    menu().checkRadio(kLevelCommands, kLevelCommands[level]);
}
