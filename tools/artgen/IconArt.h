#pragma once

#include <QImage>
#include <array>

namespace artgen {

// The four sizes of the application icon the program embeds; each is drawn at its own size.
inline constexpr std::array<int, 4> kIconSizes = {16, 32, 48, 80};

// The sizes installed into the desktop's icon theme, again each drawn for its size.
inline constexpr std::array<int, 6> kThemeIconSizes = {16, 32, 48, 64, 128, 256};

// Sizes above this are drawn in the smooth style: rounded, shaded, with a transparent outside.
inline constexpr int kLargestPixelIcon = 80;

// A 3 x 3 board of coloured tiles with the last cell empty. Up to kLargestPixelIcon it is
// drawn pixel by pixel in 24-bit colour; larger ones are anti-aliased with an alpha channel.
QImage drawIcon(int size);

}  // namespace artgen
