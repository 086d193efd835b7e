#pragma once
// Which tiles each pattern table covers, for the board shapes solved with tables, and how a
// placement of a pattern's tiles is numbered. The generator that builds the tables and the solver
// that reads them share these definitions, so a table file describes itself by them.
#include <cstdint>
#include <vector>

namespace game {

// How a lookup maps the board's cells before it reads a table.
enum class CellSymmetry { None, MirrorColumns, MirrorRows };

// One lookup of the heuristic: a stored table read for some tiles, directly or through a mirror
// image of the board. A mirrored lookup serves the mirror image of the table's own tiles: with the
// blank abstracted away a pattern's distances do not depend on where the blank's home is, as long
// as the blank can reach every free cell around the pattern's goal.
struct PatternLookup {
    int table = 0;
    std::vector<int> tiles;  // the mirror images of the table's tiles, in the table's order
    CellSymmetry symmetry = CellSymmetry::None;
};

struct PatternLayout {
    int rows = 0;
    int columns = 0;
    // The tiles of each stored table, in the order their cells are numbered.
    std::vector<std::vector<int>> tables;
    // Each partition's lookups are disjoint and cover every tile once: their values add up. The
    // heuristic is the largest sum over the partitions (and, on a square board, over the
    // partitions of the board mirrored about its main diagonal).
    std::vector<std::vector<PatternLookup>> partitions;
    // Whether the transposed board is looked up too (square boards whose tables are not exact).
    bool transposedLookup = false;
};

// The cell a symmetry maps a cell to.
int mirrorCell(int rows, int columns, int cell, CellSymmetry symmetry);

// The shapes with tables: 3 x 3, 3 x 4, 3 x 5 and 4 x 4 (4 x 3 and 5 x 3 are solved transposed).
const std::vector<PatternLayout>& patternLayouts();
const PatternLayout* patternLayoutFor(int rows, int columns);

// How many placements k tiles have on n cells: n! / (n - k)!.
std::uint64_t placementCount(int cells, int tiles);

// The number of a placement: each tile's cell ranked among the cells the tiles before it left
// free, read as digits of falling bases n, n - 1, ...
// (Comparisons rather than a population count: baseline x86-64 has no instruction for that.)
inline std::uint32_t placementIndex(const std::uint8_t* cells, int tiles, int cellCount) {
    std::uint32_t index = 0;
    for (int i = 0; i < tiles; ++i) {
        std::uint32_t rank = cells[i];
        for (int j = 0; j < i; ++j) rank -= cells[j] < cells[i] ? 1u : 0u;
        index = index * static_cast<std::uint32_t>(cellCount - i) + rank;
    }
    return index;
}

// The inverse of placementIndex.
void placementCells(std::uint32_t index, int tiles, int cellCount, std::uint8_t* cells);

}  // namespace game
