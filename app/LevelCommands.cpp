// Difficulty levels: their texts, and the preset and custom commands.
#include "app/LevelCommands.h"

#include "app/GameController.h"
#include "app/GameQuestions.h"
#include "app/OptionCommands.h"
#include "dialogs/CustomLevelDialog.h"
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

void OptionCommands::choosePresetLevel(int level) {
    // A level change ends a running game: the player is asked first.
    if (m_game.session().level() == level || !confirmEndingGame(m_window, m_game, kLevelQuestion))
        return;
    m_game.setLevel(level, 0, 0);
}

void OptionCommands::chooseCustomLevel() {
    if (!confirmEndingGame(m_window, m_game, kLevelQuestion)) return;
    CustomLevelDialog dialog(m_window);
    const game::GridSize size = m_game.session().size();
    dialog.setGridSize(size.rows, size.columns);
    if (ModalHost::instance().runDialog(dialog) != QDialog::Accepted) return;
    m_game.setLevel(dialog.level(), dialog.rows(), dialog.columns());
}
