#pragma once
// The grid sizes a board can be dealt at, and the four preset sizes of the levels 0..3.

namespace game {

inline constexpr int kMinRows = 3, kMaxRows = 10;
inline constexpr int kMinColumns = 3, kMaxColumns = 8;
inline constexpr int kPresetLevels = 4;
inline constexpr int kCustomLevel = 4;

struct GridSize {
    int rows;
    int columns;
    friend constexpr bool operator==(GridSize, GridSize) = default;
};

// Indexed by level.
inline constexpr GridSize kPresetSizes[kPresetLevels] = {{3, 3}, {4, 3}, {6, 4}, {8, 6}};

constexpr bool isPresetLevel(int level) { return level >= 0 && level < kPresetLevels; }

// The level a size amounts to: a preset's index, or kCustomLevel.
constexpr int classifyLevel(int rows, int columns) {
    for (int i = 0; i < kPresetLevels; ++i) {
        if (kPresetSizes[i] == GridSize{rows, columns}) return i;
    }
    return kCustomLevel;
}

}  // namespace game
