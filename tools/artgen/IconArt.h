#pragma once

#include <QImage>
#include <array>

namespace artgen {

// The four sizes of the application icon; each is drawn at its own size, not scaled.
inline constexpr std::array<int, 4> kIconSizes = {16, 32, 48, 80};

// A 3 x 3 board of coloured tiles with the last cell empty, in 24-bit colour.
QImage drawIcon(int size);

}  // namespace artgen
