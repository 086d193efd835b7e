#pragma once
// Texts of the board on screen, in one place: what assistive technology calls the board and
// the preview, and how it tells the player to play.
#include <QString>

namespace texts {

inline const QString kBoardName = QStringLiteral("拼图区");
inline const QString kBoardDescription =
    QStringLiteral("点击空格旁的图块，或用方向键，把图块移入空格");
inline const QString kPreviewName = QStringLiteral("完成图预览");

}  // namespace texts
