// Difficulty levels: their texts, and the preset and custom commands.
#include "app/LevelCommands.h"

#include "app/GameController.h"
#include "app/GameQuestions.h"
#include "app/GameTexts.h"
#include "app/OptionCommands.h"
#include "dialogs/CustomLevelDialog.h"
#include "platform/ModalHost.h"
#include "res/Resources.h"

using namespace platform;

namespace {

bool isLevel(int level) { return level >= 0 && level <= game::kCustomLevel; }

}  // namespace

QString levelLabel(int level) {
    return isLevel(level) ? texts::levelLabelText() + res::levelTitle(level) : QString();
}

QString levelStatus(int level) {
    return isLevel(level) ? texts::levelChangedStatus() + res::levelName(level) : QString();
}

void OptionCommands::choosePresetLevel(int level) {
    // A level change ends a running game: the player is asked first.
    if (m_game.session().level() == level ||
        !confirmEndingGame(m_window, m_game, texts::levelWhileRunning()))
        return;
    m_game.setLevel(level, 0, 0);
}

void OptionCommands::chooseCustomLevel() {
    if (!confirmEndingGame(m_window, m_game, texts::levelWhileRunning())) return;
    CustomLevelDialog dialog(m_window);
    const game::GridSize size = m_game.session().size();
    dialog.setGridSize(size.rows, size.columns);
    if (ModalHost::instance().runDialog(dialog) != QDialog::Accepted) return;
    m_game.setLevel(dialog.level(), dialog.rows(), dialog.columns());
}
