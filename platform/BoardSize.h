#pragma once
// The board's size on screen, in logical pixels, and how tiles share it: every picture is scaled
// to this board and every grid cut from it. The rules know rows and columns only.

namespace platform {

inline constexpr int kBoardWidth = 240, kBoardHeight = 320;

// Tiles share the board evenly; what the division leaves is a strip that no cell covers.
constexpr int tileWidthFor(int columns) { return columns > 0 ? kBoardWidth / columns : 0; }
constexpr int tileHeightFor(int rows) { return rows > 0 ? kBoardHeight / rows : 0; }

}  // namespace platform
