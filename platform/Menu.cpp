#include "platform/Menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace platform {

MenuBar::MenuBar(const MenuTemplate& tpl, QWidget* parent) : QMenuBar(parent) {
    for (const MenuItemTemplate& popup : tpl.popups) {
        QMenu* menu = addMenu(popup.text);
        build(menu, popup.children);
    }
}

void MenuBar::build(QMenu* menu, const std::vector<MenuItemTemplate>& items) {
    // Every submenu gets an exclusive group so that radio marks are drawn as such; only the
    // marked item is ever checkable, so the group never moves a mark by itself.
    auto* group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const MenuItemTemplate& item : items) {
        switch (item.kind) {
            case MenuItemTemplate::Separator:
                menu->addSeparator();
                break;
            case MenuItemTemplate::Popup:
                build(menu->addMenu(item.text), item.children);
                break;
            case MenuItemTemplate::Command: {
                QAction* action = menu->addAction(item.text);
                const int id = item.id;
                m_actions[id] = action;
                m_marks[action] = false;
                connect(action, &QAction::triggered, this, [this, action, id] {
                    // Undo whatever Qt did to the mark; the handler sets marks itself.
                    applyMark(action, m_marks[action]);
                    if (m_handler) m_handler(id);
                });
                break;
            }
        }
    }
    (void)group;
}

void MenuBar::applyMark(QAction* action, bool checked) {
    m_marks[action] = checked;
    const QSignalBlocker block(action);
    action->setCheckable(checked);
    action->setChecked(checked);
}

void MenuBar::checkItem(int id, bool checked) {
    auto it = m_actions.find(id);
    if (it == m_actions.end()) return;
    if (it->second->actionGroup()) it->second->setActionGroup(nullptr);
    applyMark(it->second, checked);
}

bool MenuBar::isChecked(int id) const {
    auto it = m_actions.find(id);
    return it != m_actions.end() && m_marks.at(it->second);
}

void MenuBar::enableItem(int id, bool enabled) {
    auto it = m_actions.find(id);
    if (it != m_actions.end()) it->second->setEnabled(enabled);
}

bool MenuBar::isEnabled(int id) const {
    auto it = m_actions.find(id);
    return it != m_actions.end() && it->second->isEnabled();
}

void MenuBar::setItemText(int id, const QString& text) {
    auto it = m_actions.find(id);
    if (it != m_actions.end()) it->second->setText(text);
}

QString MenuBar::itemText(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? QString() : it->second->text();
}

QMenu* MenuBar::submenu(std::initializer_list<int> path) const {
    QList<QAction*> level = actions();
    QMenu* menu = nullptr;
    for (int pos : path) {
        if (pos < 0 || pos >= level.size()) return nullptr;
        menu = level[pos]->menu();
        if (!menu) return nullptr;
        level = menu->actions();
    }
    return menu;
}

void MenuBar::checkRadioByPosition(QMenu* menu, int first, int last, int pos) {
    if (!menu) return;
    const QList<QAction*> items = menu->actions();
    QActionGroup* group = menu->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = first; i <= last && i < items.size(); ++i) {
        QAction* a = items[i];
        if (a->isSeparator() || a->menu()) continue;
        if (group && a->actionGroup() != group) a->setActionGroup(group);
        applyMark(a, i == pos);
    }
}

int MenuBar::radioPosition(QMenu* menu, int first, int last) const {
    if (!menu) return -1;
    const QList<QAction*> items = menu->actions();
    for (int i = first; i <= last && i < items.size(); ++i) {
        auto it = m_marks.find(items[i]);
        if (it != m_marks.end() && it->second) return i;
    }
    return -1;
}

void MenuBar::trigger(int id) {
    auto it = m_actions.find(id);
    if (it != m_actions.end() && it->second->isEnabled()) it->second->trigger();
}

}  // namespace platform
