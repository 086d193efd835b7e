#include "solver/TableBound.h"

#include <algorithm>

#include "solver/OptimalSearch.h"

namespace game {

namespace {

// The extra moves one lookup reads, its tiles' cells taken through the view and its symmetry.
int lookupExtra(const PatternTableSet& set, const PatternLookup& lookup, const SlidingBoard& board,
                bool transposed) {
    const PatternTable& table = set.tables[static_cast<size_t>(lookup.table)];
    const auto view = [&](int cell) {
        return transposed ? (cell % board.columns) * board.rows + cell / board.columns : cell;
    };
    std::uint8_t cells[kMaxOptimalCells] = {};
    std::uint32_t digits = 0;
    const int count = static_cast<int>(lookup.tiles.size());
    for (int j = 0; j < count; ++j) {
        const int tile = view(lookup.tiles[static_cast<size_t>(j)]);
        const int cell = mirrorCell(board.rows, board.columns,
                                    view(board.cellOf[static_cast<size_t>(tile)]), lookup.symmetry);
        cells[j] = static_cast<std::uint8_t>(cell);
        digits |= static_cast<std::uint32_t>(cell) << (4 * j);
    }
    return table.extra(table.byCells ? digits : placementIndex(cells, count, board.cells()));
}

}  // namespace

int tableBound(const PatternTableSet& set, const SlidingBoard& board) {
    const PatternLayout& layout = *set.layout;
    const int views = layout.transposedLookup && board.rows == board.columns ? 2 : 1;
    int best = 0;
    for (int view = 0; view < views; ++view) {
        for (const std::vector<PatternLookup>& partition : layout.partitions) {
            int sum = 0;
            for (const PatternLookup& lookup : partition)
                sum += lookupExtra(set, lookup, board, view == 1);
            best = std::max(best, sum);
        }
    }
    return manhattanDistance(board) + 2 * best;
}

}  // namespace game
