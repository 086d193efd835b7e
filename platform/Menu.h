#pragma once
// Menus described as data and addressed by command number: check marks, greying, new texts,
// and radio marks placed by position within a submenu.
#include <QMenuBar>
#include <QString>
#include <functional>
#include <map>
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
    int id = 0;
    std::vector<MenuItemTemplate> popups;  // the top-level popups
};

class MenuBar : public QMenuBar {
public:
    explicit MenuBar(const MenuTemplate& tpl, QWidget* parent = nullptr);

    // Called with the command number of every item the player chooses.
    void setCommandHandler(std::function<void(int)> handler) { m_handler = std::move(handler); }

    bool hasItem(int id) const { return m_actions.count(id) != 0; }
    void checkItem(int id, bool checked);
    bool isChecked(int id) const;
    void enableItem(int id, bool enabled);
    bool isEnabled(int id) const;
    void setItemText(int id, const QString& text);
    QString itemText(int id) const;

    // A submenu reached by positions from the top level, e.g. {1, 0}: first item of the
    // second popup. Separators count as positions.
    QMenu* submenu(std::initializer_list<int> path) const;
    // Radio mark on item `pos` of the submenu, cleared on the other items first..last.
    void checkRadioByPosition(QMenu* menu, int first, int last, int pos);
    // The position of the radio-marked item in first..last, or -1.
    int radioPosition(QMenu* menu, int first, int last) const;

    // Chooses an item as the player would (tests use it).
    void trigger(int id);

private:
    void build(QMenu* menu, const std::vector<MenuItemTemplate>& items);
    void applyMark(QAction* action, bool checked);

    std::map<int, QAction*> m_actions;
    std::map<const QAction*, bool> m_marks;  // the marks as the program set them
    std::function<void(int)> m_handler;
};

}  // namespace platform
