#pragma once
// Texts of the board on screen, in one place: what assistive technology calls the board and
// the preview, and how it tells the player to play. Each is read through the translator when
// it is asked for, in the context "board", so it follows the language installed then.
#include <QCoreApplication>
#include <QString>

#include "game/Arrangement.h"

namespace texts {

inline QString boardName() { return QCoreApplication::translate("board", "拼图区"); }
inline QString boardDescription() {
    return QCoreApplication::translate("board", "点击空格旁的图块，或用方向键，把图块移入空格");
}
inline QString previewName() { return QCoreApplication::translate("board", "完成图预览"); }

// The hint on a board whose tiles are all home while the game goes on.
inline QString hintAnyAttempt() {
    return QCoreApplication::translate("board", "提示：图块都已归位，点击拼图即可完成");
}
// A hint as assistive technology says it: the tile by its number and where it slides.
inline QString hintAnnouncement(int tileNumber, game::Direction direction) {
    const char* where = nullptr;
    switch (direction) {
        case game::Direction::Up:
            where = QT_TRANSLATE_NOOP("board", "上");
            break;
        case game::Direction::Left:
            where = QT_TRANSLATE_NOOP("board", "左");
            break;
        case game::Direction::Down:
            where = QT_TRANSLATE_NOOP("board", "下");
            break;
        case game::Direction::Right:
            where = QT_TRANSLATE_NOOP("board", "右");
            break;
        case game::Direction::None:
            return QCoreApplication::translate("board", "提示：%1 号图块").arg(tileNumber);
    }
    return QCoreApplication::translate("board", "提示：把 %1 号图块向%2移入空格")
        .arg(tileNumber)
        .arg(QCoreApplication::translate("board", where));
}

}  // namespace texts
