// Number hints, their colour, the sound switch and the sound files command.
#include "app/OptionCommands.h"

#include "app/MainWindow.h"
#include "dialogs/SoundFilesDialog.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"

using namespace platform;

void MainWindow::redrawNumbers() {
    // The number and colour commands redraw only a board that is in play.
    if (m_session.hasBoard() && !m_session.finished()) redrawBoard();
}

void MainWindow::setNumberColor(int choice, const QColor& color) {
    m_settings.numberColor = choice;
    if (choice == settings::kCustomNumbers) m_settings.customColor = color;
    m_renderer.setNumberColor(color);
    // A choice out of range marks no item.
    const bool inRange = choice >= settings::kRedNumbers && choice <= settings::kCustomNumbers;
    menu().checkRadio(kColorCommands, inRange ? kColorCommands[choice - 1] : 0);
}

void MainWindow::onShowNumbers() {
    m_settings.showNumbers = !m_settings.showNumbers;
    menu().checkItem(res::ID_SHOW_NUMBERS, m_settings.showNumbers);
    m_renderer.setShowNumbers(m_settings.showNumbers);
    redrawNumbers();
}

void MainWindow::onFixedColor(int choice) {
    setNumberColor(choice, settings::fixedNumberColor(choice));
    redrawNumbers();
}

void MainWindow::onCustomColor() {
    const std::optional<QColor> color = ModalHost::instance().chooseColor(this);
    if (!color) return;
    setNumberColor(settings::kCustomNumbers, *color);
    redrawNumbers();
}

void MainWindow::onSoundSwitch() {
    m_settings.soundOn = !m_settings.soundOn;
    menu().checkItem(res::ID_SOUND_SWITCH, m_settings.soundOn);
}

void MainWindow::onSoundFiles() {
    SoundFilesDialog dialog(m_settings.sounds, m_places.soundsDir);
    if (ModalHost::instance().runDialog(dialog) != QDialog::Accepted) return;
    m_settings.sounds = dialog.sounds();
}
