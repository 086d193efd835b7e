#include "platform/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/PlatformTexts.h"

namespace platform {

namespace {

void build(QMenu* menu, const std::vector<MenuItemTemplate>& items) {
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
                action->setData(item.id);
                // Connected before any handler, so the handler sees the mark as it was: the
                // mark is checkable exactly when the program set it.
                QObject::connect(action, &QAction::triggered, action,
                                 [action] { setMark(action, action->isCheckable()); });
                break;
            }
        }
    }
}

QAction* find(const QList<QAction*>& actions, int id) {
    for (QAction* a : actions) {
        if (QMenu* sub = a->menu()) {
            if (QAction* found = find(sub->actions(), id)) return found;
        } else if (!a->isSeparator() && a->data().toInt() == id) {
            return a;
        }
    }
    return nullptr;
}

}  // namespace

void buildMenus(QMenuBar& bar, const MenuTemplate& tpl) {
    for (const MenuItemTemplate& popup : tpl.popups) {
        build(bar.addMenu(texts::templateText(popup.text)), popup.children);
    }
}

QAction* commandAction(const QMenuBar& bar, int id) { return find(bar.actions(), id); }

void setMark(QAction* action, bool marked) {
    const QSignalBlocker block(action);
    action->setCheckable(marked);
    action->setChecked(marked);
}

}  // namespace platform
