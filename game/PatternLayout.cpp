#include "game/PatternLayout.h"

namespace game {

namespace {

std::vector<PatternLayout> makeLayouts() {
    std::vector<PatternLayout> layouts;
    // 3 x 3: every tile in one table, which makes it the exact distance.
    layouts.push_back({3, 3, {{0, 1, 2, 3, 4, 5, 6, 7}}, {{0, {0, 1, 2, 3, 4, 5, 6, 7}, false}}});
    // 4 x 4: the left two columns of the top three rows, their mirror image, the bottom row.
    layouts.push_back({4,
                       4,
                       {{0, 1, 4, 5, 8, 9}, {12, 13, 14}},
                       {{0, {0, 1, 4, 5, 8, 9}, false},
                        {0, {3, 2, 7, 6, 11, 10}, true},
                        {1, {12, 13, 14}, false}}});
    // 3 x 4: a 3 x 2 block and the five tiles beside it.
    layouts.push_back({3,
                       4,
                       {{0, 1, 4, 5, 8, 9}, {2, 3, 6, 7, 10}},
                       {{0, {0, 1, 4, 5, 8, 9}, false}, {1, {2, 3, 6, 7, 10}, false}}});
    // 3 x 5: two 3 x 2 blocks and the two tiles of the last column.
    layouts.push_back(
        {3,
         5,
         {{0, 1, 5, 6, 10, 11}, {2, 3, 7, 8, 12, 13}, {4, 9}},
         {{0, {0, 1, 5, 6, 10, 11}, false}, {1, {2, 3, 7, 8, 12, 13}, false}, {2, {4, 9}, false}}});
    return layouts;
}

}  // namespace

const std::vector<PatternLayout>& patternLayouts() {
    static const std::vector<PatternLayout> layouts = makeLayouts();
    return layouts;
}

const PatternLayout* patternLayoutFor(int rows, int columns) {
    for (const PatternLayout& layout : patternLayouts()) {
        if (layout.rows == rows && layout.columns == columns) return &layout;
    }
    return nullptr;
}

std::uint64_t placementCount(int cells, int tiles) {
    std::uint64_t count = 1;
    for (int i = 0; i < tiles; ++i) count *= static_cast<std::uint64_t>(cells - i);
    return count;
}

void placementCells(std::uint32_t index, int tiles, int cellCount, std::uint8_t* cells) {
    int ranks[32] = {};
    for (int i = tiles - 1; i >= 0; --i) {
        const auto base = static_cast<std::uint32_t>(cellCount - i);
        ranks[i] = static_cast<int>(index % base);
        index /= base;
    }
    std::uint32_t used = 0;
    for (int i = 0; i < tiles; ++i) {
        int rank = ranks[i];
        int cell = 0;
        for (;; ++cell) {
            if (used & (1u << cell)) continue;
            if (rank-- == 0) break;
        }
        cells[i] = static_cast<std::uint8_t>(cell);
        used |= 1u << cell;
    }
}

}  // namespace game
