// The number hints, their colour, the sound switch and the sound files command.
#include "app/OptionCommands.h"

#include <QAction>
#include <utility>

#include "app/GameController.h"
#include "app/LevelCommands.h"
#include "board/BoardRenderer.h"
#include "dialogs/SoundFilesDialog.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"

using namespace platform;

OptionCommands::OptionCommands(GameController& game, BoardRenderer& renderer, MenuBar& menu,
                               QWidget* window, QString soundsDir, std::function<void()> redraw)
    : m_game(game),
      m_renderer(renderer),
      m_menu(menu),
      m_window(window),
      m_soundsDir(std::move(soundsDir)),
      m_redraw(std::move(redraw)) {
    m_menu.addRadioGroup(kLevelCommands);
    m_menu.addRadioGroup(kColorCommands);
    connectCommands();
    QObject::connect(&m_game, &GameController::solvableOnlyChanged, m_window,
                     [this](bool on) { showSolvableOnly(on); });
}

void OptionCommands::connectCommands() {
    const auto on = [this](int id, auto handler) {
        QObject::connect(m_menu.action(id), &QAction::triggered, m_window, handler);
    };
    for (int level = 0; level < game::kPresetLevels; ++level) {
        on(kLevelCommands[level], [this, level] { choosePresetLevel(level); });
    }
    on(res::ID_LEVEL_CUSTOM, [this] { chooseCustomLevel(); });
    on(res::ID_SHOW_NUMBERS, [this] { toggleNumbers(); });
    on(res::ID_COLOR_RED, [this] { chooseFixedColor(settings::kRedNumbers); });
    on(res::ID_COLOR_GREEN, [this] { chooseFixedColor(settings::kGreenNumbers); });
    on(res::ID_COLOR_BLUE, [this] { chooseFixedColor(settings::kBlueNumbers); });
    on(res::ID_COLOR_CUSTOM, [this] { chooseCustomColor(); });
    on(res::ID_SOUND_SWITCH, [this] { toggleSound(); });
    on(res::ID_SOUND_FILES, [this] { chooseSoundFiles(); });
    on(res::ID_CHECK_SOLVABLE, [this] { checkSolvable(); });
    on(res::ID_SOLVABLE_ONLY, [this] { toggleSolvableOnly(); });
}

void OptionCommands::showSettings() {
    const settings::Settings& settings = m_game.settings();
    m_menu.checkItem(res::ID_SHOW_NUMBERS, settings.showNumbers);
    m_renderer.setShowNumbers(settings.showNumbers);
    setNumberColor(settings.numberColor, settings.shownNumberColor());
    m_menu.checkItem(res::ID_SOUND_SWITCH, settings.soundOn);
    m_game.setSolvableOnly(settings.solvableOnly);
}

void OptionCommands::redrawNumbers() {
    // The number and colour commands redraw only a board that is in play.
    const game::GameSession& session = m_game.session();
    if (session.hasBoard() && !session.finished()) m_redraw();
}

void OptionCommands::setNumberColor(int choice, const QColor& color) {
    m_game.setNumberColor(choice, color);
    m_renderer.setNumberColor(color);
    // A choice out of range marks no item.
    const bool inRange = choice >= settings::kRedNumbers && choice <= settings::kCustomNumbers;
    m_menu.checkRadio(kColorCommands, inRange ? kColorCommands[choice - 1] : 0);
}

void OptionCommands::toggleNumbers() {
    const bool on = !m_game.settings().showNumbers;
    m_game.setShowNumbers(on);
    m_menu.checkItem(res::ID_SHOW_NUMBERS, on);
    m_renderer.setShowNumbers(on);
    redrawNumbers();
}

void OptionCommands::chooseFixedColor(int choice) {
    setNumberColor(choice, settings::fixedNumberColor(choice));
    redrawNumbers();
}

void OptionCommands::chooseCustomColor() {
    const std::optional<QColor> color = ModalHost::instance().chooseColor(m_window);
    if (!color) return;
    setNumberColor(settings::kCustomNumbers, *color);
    redrawNumbers();
}

void OptionCommands::toggleSound() {
    const bool on = !m_game.settings().soundOn;
    m_game.setSoundOn(on);
    m_menu.checkItem(res::ID_SOUND_SWITCH, on);
}

void OptionCommands::chooseSoundFiles() {
    SoundFilesDialog dialog(m_game.settings().sounds, m_soundsDir);
    if (ModalHost::instance().runDialog(dialog) != QDialog::Accepted) return;
    m_game.setSounds(dialog.sounds());
}
