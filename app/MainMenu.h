#pragma once
// The menu bar's commands, held by name: built from the menu template, each a plain action the
// window and the option commands connect to and mark. The level and colour marks are radio
// marks, one at most in each group.
#include <QString>
#include <array>
#include <span>

#include "game/GridSizes.h"

class QAction;
class QActionGroup;
class QMenuBar;

struct MainMenu {
    // Fills `bar` with the game's menus.
    explicit MainMenu(QMenuBar& bar);

    QMenuBar& bar;
    QAction* const openPicture;
    QAction* const reshuffle;
    QAction* const checkSolvable;
    QAction* const soundSwitch;
    QAction* const showNumbers;
    QAction* const exit;
    // Indexed by level; the last is the custom level.
    const std::array<QAction*, game::kCustomLevel + 1> levels;
    // In the order of the colour choices 1..4; the last is the custom colour.
    const std::array<QAction*, 4> colors;
    QAction* const soundFiles;
    QAction* const solvableOnly;
    QAction* const resetSettings;
    QAction* const contactWeb1;
    QAction* const contactWeb2;
    QAction* const contactMail;
    QAction* const about;

    // The radio mark on `marked`, cleared on the rest of the group; nullptr clears them all.
    static void markRadio(std::span<QAction* const> group, const QAction* marked);

    // For tests and benchmarks only: the items by command number, as the journeys name them.
    bool hasItem(int id) const;
    bool isChecked(int id) const;
    bool isEnabled(int id) const;
    QString itemText(int id) const;
    // The marked command of the group, or 0.
    int checkedRadio(std::span<const int> group) const;
    // Chooses an item as the player would: nothing when it is greyed.
    void trigger(int id) const;
};
