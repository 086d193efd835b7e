#pragma once
// Which tiles each pattern table covers, for the board shapes solved with tables, and how a
// placement of a pattern's tiles is numbered. The generator that builds the tables and the solver
// that reads them share these definitions, so a table file describes itself by them.
#include <bit>
#include <cstdint>
#include <vector>

namespace game {

// One lookup of the heuristic: a stored table read for some tiles, directly or mirrored left to
// right. A mirrored lookup serves the mirror image of the table's own tiles: with the blank
// abstracted away a pattern's distances do not depend on where the blank's home is.
struct PatternLookup {
    int table = 0;
    std::vector<int> tiles;
    bool mirrored = false;
};

struct PatternLayout {
    int rows = 0;
    int columns = 0;
    // The tiles of each stored table, in the order their cells are numbered.
    std::vector<std::vector<int>> tables;
    // Disjoint lookups covering every tile once: their values add up.
    std::vector<PatternLookup> lookups;
};

// The shapes with tables: 3 x 3, 3 x 4, 3 x 5 and 4 x 4 (4 x 3 and 5 x 3 are solved transposed).
const std::vector<PatternLayout>& patternLayouts();
const PatternLayout* patternLayoutFor(int rows, int columns);

// How many placements k tiles have on n cells: n! / (n - k)!.
std::uint64_t placementCount(int cells, int tiles);

// The number of a placement: each tile's cell ranked among the cells the tiles before it left
// free, read as digits of falling bases n, n - 1, ...
inline std::uint32_t placementIndex(const std::uint8_t* cells, int tiles, int cellCount) {
    std::uint32_t used = 0, index = 0;
    for (int i = 0; i < tiles; ++i) {
        const unsigned cell = cells[i];
        const unsigned rank =
            cell - static_cast<unsigned>(std::popcount(used & ((1u << cell) - 1)));
        index = index * static_cast<std::uint32_t>(cellCount - i) + rank;
        used |= 1u << cell;
    }
    return index;
}

// The inverse of placementIndex.
void placementCells(std::uint32_t index, int tiles, int cellCount, std::uint8_t* cells);

}  // namespace game
