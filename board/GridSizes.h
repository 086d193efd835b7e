#pragma once
// The grid sizes a board can be dealt at, and the four preset sizes of the levels 0..3.
// Header only: the level commands and the custom level dialog both classify sizes with it.

inline constexpr int kMinRows = 3, kMaxRows = 10;
inline constexpr int kMinColumns = 3, kMaxColumns = 8;
inline constexpr int kCustomLevel = 4;

struct GridSize {
    int rows;
    int columns;
};

// Indexed by level.
inline constexpr GridSize kPresetSizes[] = {{3, 3}, {4, 3}, {6, 4}, {8, 6}};

// The level a size amounts to: a preset's index, or kCustomLevel.
constexpr int ClassifyLevel(int rows, int columns) {
    for (int i = 0; i < 4; ++i) {
        if (kPresetSizes[i].rows == rows && kPresetSizes[i].columns == columns) return i;
    }
    return kCustomLevel;
}
