#include "solver/PatternLayout.h"

namespace game {

namespace {

PatternLookup lookup(int rows, int columns, int table, const std::vector<int>& tableTiles,
                     CellSymmetry symmetry = CellSymmetry::None) {
    PatternLookup made{table, {}, symmetry};
    for (int tile : tableTiles) made.tiles.push_back(mirrorCell(rows, columns, tile, symmetry));
    return made;
}

std::vector<PatternLayout> makeLayouts() {
    std::vector<PatternLayout> layouts;
    // 3 x 3: every tile in one table, which makes it the exact distance.
    const std::vector<int> all8 = {0, 1, 2, 3, 4, 5, 6, 7};
    layouts.push_back({3, 3, {all8}, {{lookup(3, 3, 0, all8)}}});

    // 4 x 4: one 3 x 2 block table serves the block and its mirror images that leave the blank's
    // home out. Two partitions: the two upper blocks with the bottom row's three tiles, and the
    // right upper block with the left lower one and the three tiles left over.
    const std::vector<int> block = {0, 1, 4, 5, 8, 9};
    const std::vector<int> bottom = {12, 13, 14};
    const std::vector<int> rest = {0, 1, 14};
    layouts.push_back(
        {4,
         4,
         {block, bottom, rest},
         {{lookup(4, 4, 0, block), lookup(4, 4, 0, block, CellSymmetry::MirrorColumns),
           lookup(4, 4, 1, bottom)},
          {lookup(4, 4, 0, block, CellSymmetry::MirrorRows),
           lookup(4, 4, 0, block, CellSymmetry::MirrorColumns), lookup(4, 4, 2, rest)}}});
    layouts.back().transposedLookup = true;

    // 3 x 4: a 3 x 2 block and the five tiles beside it.
    const std::vector<int> left34 = {0, 1, 4, 5, 8, 9};
    const std::vector<int> right34 = {2, 3, 6, 7, 10};
    layouts.push_back(
        {3, 4, {left34, right34}, {{lookup(3, 4, 0, left34), lookup(3, 4, 1, right34)}}});

    // 3 x 5: two 3 x 2 blocks and the two tiles of the last column.
    const std::vector<int> left35 = {0, 1, 5, 6, 10, 11};
    const std::vector<int> middle35 = {2, 3, 7, 8, 12, 13};
    const std::vector<int> last35 = {4, 9};
    layouts.push_back(
        {3,
         5,
         {left35, middle35, last35},
         {{lookup(3, 5, 0, left35), lookup(3, 5, 1, middle35), lookup(3, 5, 2, last35)}}});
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

int mirrorCell(int rows, int columns, int cell, CellSymmetry symmetry) {
    const int row = cell / columns, column = cell % columns;
    switch (symmetry) {
        case CellSymmetry::MirrorColumns:
            return row * columns + (columns - 1 - column);
        case CellSymmetry::MirrorRows:
            return (rows - 1 - row) * columns + column;
        case CellSymmetry::None:
            break;
    }
    return cell;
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
