#include "app/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>

#include "platform/Menu.h"
#include "res/Resources.h"

namespace {

// The menus added to `bar` first, so that the members after the first find their items.
QAction* built(QMenuBar& bar) {
    platform::buildMenus(bar, res::mainMenuTemplate());
    return platform::commandAction(bar, res::ID_OPEN_PICTURE);
}

// Exclusive but optional: only the marked item is ever checkable, so the group never moves a
// mark by itself, and a group may have no mark at all.
void groupRadios(QMenuBar& bar, std::span<QAction* const> actions) {
    auto* group = new QActionGroup(&bar);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* a : actions) a->setActionGroup(group);
}

}  // namespace

MainMenu::MainMenu(QMenuBar& menuBar)
    : bar(menuBar),
      openPicture(built(menuBar)),
      reshuffle(platform::commandAction(bar, res::ID_RESHUFFLE)),
      checkSolvable(platform::commandAction(bar, res::ID_CHECK_SOLVABLE)),
      soundSwitch(platform::commandAction(bar, res::ID_SOUND_SWITCH)),
      showNumbers(platform::commandAction(bar, res::ID_SHOW_NUMBERS)),
      exit(platform::commandAction(bar, res::ID_APP_EXIT)),
      levels{platform::commandAction(bar, res::ID_LEVEL_0),
             platform::commandAction(bar, res::ID_LEVEL_1),
             platform::commandAction(bar, res::ID_LEVEL_2),
             platform::commandAction(bar, res::ID_LEVEL_3),
             platform::commandAction(bar, res::ID_LEVEL_CUSTOM)},
      colors{platform::commandAction(bar, res::ID_COLOR_RED),
             platform::commandAction(bar, res::ID_COLOR_GREEN),
             platform::commandAction(bar, res::ID_COLOR_BLUE),
             platform::commandAction(bar, res::ID_COLOR_CUSTOM)},
      soundFiles(platform::commandAction(bar, res::ID_SOUND_FILES)),
      solvableOnly(platform::commandAction(bar, res::ID_SOLVABLE_ONLY)),
      resetSettings(platform::commandAction(bar, res::ID_RESET_SETTINGS)),
      contactWeb1(platform::commandAction(bar, res::ID_CONTACT_WEB1)),
      contactWeb2(platform::commandAction(bar, res::ID_CONTACT_WEB2)),
      contactMail(platform::commandAction(bar, res::ID_CONTACT_MAIL)),
      about(platform::commandAction(bar, res::ID_APP_ABOUT)) {
    groupRadios(bar, levels);
    groupRadios(bar, colors);
}

void MainMenu::markRadio(std::span<QAction* const> group, const QAction* marked) {
    for (QAction* a : group) platform::setMark(a, a == marked);
}

bool MainMenu::hasItem(int id) const { return platform::commandAction(bar, id) != nullptr; }

bool MainMenu::isChecked(int id) const {
    const QAction* a = platform::commandAction(bar, id);
    return a && a->isChecked();
}

bool MainMenu::isEnabled(int id) const {
    const QAction* a = platform::commandAction(bar, id);
    return a && a->isEnabled();
}

QString MainMenu::itemText(int id) const {
    const QAction* a = platform::commandAction(bar, id);
    return a ? a->text() : QString();
}

int MainMenu::checkedRadio(std::span<const int> group) const {
    for (int id : group) {
        if (isChecked(id)) return id;
    }
    return 0;
}

void MainMenu::trigger(int id) const {
    QAction* a = platform::commandAction(bar, id);
    if (a && a->isEnabled()) a->trigger();
}
