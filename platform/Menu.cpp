#include "platform/Menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "platform/PlatformTexts.h"

namespace platform {

MenuBar::MenuBar(const MenuTemplate& tpl, QWidget* parent) : QMenuBar(parent) {
    for (const MenuItemTemplate& popup : tpl.popups) {
        QMenu* menu = addMenu(texts::templateText(popup.text));
        build(menu, popup.children);
    }
}

void MenuBar::build(QMenu* menu, const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& item : items) {
        switch (item.kind) {
            case MenuItemTemplate::Separator:
                menu->addSeparator();
                break;
            case MenuItemTemplate::Popup:
                build(menu->addMenu(texts::templateText(item.text)), item.children);
                break;
            case MenuItemTemplate::Command: {
                QAction* action = menu->addAction(texts::templateText(item.text));
                m_actions[item.id] = action;
                m_marks[action] = false;
                // Connected before any handler, so the handler sees the mark as it was and
                // sets marks itself.
                connect(action, &QAction::triggered, this,
                        [this, action] { applyMark(action, m_marks[action]); });
                break;
            }
        }
    }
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

QAction* MenuBar::action(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void MenuBar::addRadioGroup(std::span<const int> ids) {
    // Exclusive but optional: only the marked item is ever checkable, so the group never moves
    // a mark by itself, and a group may have no mark at all.
    auto* group = new QActionGroup(this);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int id : ids) {
        if (QAction* a = action(id)) a->setActionGroup(group);
    }
}

void MenuBar::checkRadio(std::span<const int> group, int id) {
    for (int member : group) {
        if (QAction* a = action(member)) applyMark(a, member == id);
    }
}

int MenuBar::checkedRadio(std::span<const int> group) const {
    for (int member : group) {
        if (isChecked(member)) return member;
    }
    return 0;
}

void MenuBar::trigger(int id) {
    auto it = m_actions.find(id);
    if (it != m_actions.end() && it->second->isEnabled()) it->second->trigger();
}

}  // namespace platform
