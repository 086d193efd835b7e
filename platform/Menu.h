#pragma once
// Menus described as data and addressed by command number: each item's action for the program
// to connect its handler to, check marks, greying, new texts, and radio groups of commands.
// The menu bar is kept as a template of numbered commands because the game's commands, its
// tests and its journeys all name items that way. A mark is the program's, not the toolkit's:
// a command toggles a setting and sets the mark from it, and an item without a mark is not
// checkable at all, so the menus show no empty check boxes beside unmarked items.
#include <QMenuBar>
#include <QString>
#include <map>
#include <span>
#include <vector>

class QAction;
class QMenu;

namespace platform {

struct MenuItemTemplate {
    enum Kind { Command, Separator, Popup } kind = Command;
    int id = 0;
    QString text;
    std::vector<MenuItemTemplate> children;  // Popup only
};

struct MenuTemplate {
    std::vector<MenuItemTemplate> popups;  // the top-level popups
};

class MenuBar : public QMenuBar {
public:
    explicit MenuBar(const MenuTemplate& tpl, QWidget* parent = nullptr);

    // The item's action, for connecting its handler; nullptr for an unknown number. A mark
    // changes only when the program sets it, whatever the toolkit does on a click.
    QAction* action(int id) const;

    bool hasItem(int id) const { return m_actions.count(id) != 0; }
    void checkItem(int id, bool checked);
    bool isChecked(int id) const;
    void enableItem(int id, bool enabled);
    bool isEnabled(int id) const;
    void setItemText(int id, const QString& text);
    QString itemText(int id) const;

    // Commands whose marks exclude each other, drawn as radio marks.
    void addRadioGroup(std::span<const int> ids);
    // The radio mark on `id`, cleared on the rest of the group; an id outside the group
    // (0, say) clears them all.
    void checkRadio(std::span<const int> group, int id);
    // The marked command of the group, or 0.
    int checkedRadio(std::span<const int> group) const;

    // Chooses an item as the player would (tests use it).
    void trigger(int id);

private:
    void build(QMenu* menu, const std::vector<MenuItemTemplate>& items);
    void applyMark(QAction* action, bool checked);

    std::map<int, QAction*> m_actions;
    std::map<const QAction*, bool> m_marks;  // the marks as the program set them
};

}  // namespace platform
