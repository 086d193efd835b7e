#pragma once

#include <QImage>

namespace artgen {

inline constexpr int kPlayButtonSize = 15;
inline constexpr int kPlayButtonMaxColors = 16;

// The 15 x 15 indexed picture on the "play sound" buttons: a green triangle pointing right.
QImage drawPlayButton();

}  // namespace artgen
