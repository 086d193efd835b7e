#pragma once
// Texts of the board on screen, in one place: what assistive technology calls the board and
// the preview, and how it tells the player to play.
#include <QString>

#include "game/Arrangement.h"

namespace texts {

inline const QString kBoardName = QStringLiteral("拼图区");
inline const QString kBoardDescription =
    QStringLiteral("点击空格旁的图块，或用方向键，把图块移入空格");
inline const QString kPreviewName = QStringLiteral("完成图预览");

// The hint on a board whose tiles are all home while the game goes on.
inline const QString kHintAnyAttempt = QStringLiteral("提示：图块都已归位，点击拼图即可完成");
// A hint as assistive technology says it: the tile by its number and where it slides.
inline QString hintAnnouncement(int tileNumber, game::Direction direction) {
    const char16_t* where = u"";
    switch (direction) {
        case game::Direction::Up:
            where = u"上";
            break;
        case game::Direction::Left:
            where = u"左";
            break;
        case game::Direction::Down:
            where = u"下";
            break;
        case game::Direction::Right:
            where = u"右";
            break;
        case game::Direction::None:
            return QStringLiteral("提示：%1 号图块").arg(tileNumber);
    }
    return QStringLiteral("提示：把 %1 号图块向%2移入空格")
        .arg(tileNumber)
        .arg(QString::fromUtf16(where));
}

}  // namespace texts
