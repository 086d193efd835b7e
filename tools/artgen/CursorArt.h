#pragma once

#include <QImage>
#include <QPoint>

namespace artgen {

enum class HandPose { Up, Down, Left, Right, NoMove };

inline constexpr int kCursorSize = 32;
// The hot spot the program sets for every hand cursor; the raised fingertip sits on it.
inline constexpr QPoint kCursorHotSpot{12, 1};
// The largest palette a 16-colour cursor may use.
inline constexpr int kCursorMaxColors = 16;

// A 32 x 32 indexed cursor picture; palette entry 0 is fully transparent.
QImage drawCursor(HandPose pose);

}  // namespace artgen
