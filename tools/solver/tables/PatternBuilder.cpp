#include "tools/solver/tables/PatternBuilder.h"

#include <algorithm>
#include <bit>

#include "solver/PatternLayout.h"
#include "solver/SlidingBoard.h"

namespace tablegen {

namespace {

struct Grid {
    int rows;
    int columns;
    std::uint32_t all;
    std::uint32_t notFirstColumn;
    std::uint32_t notLastColumn;

    Grid(int r, int c)
        : rows(r), columns(c), all((1u << (r * c)) - 1), notFirstColumn(0), notLastColumn(0) {
        for (int cell = 0; cell < r * c; ++cell) {
            if (cell % c != 0) notFirstColumn |= 1u << cell;
            if (cell % c != c - 1) notLastColumn |= 1u << cell;
        }
    }

    // The free cells connected to a seed cell.
    std::uint32_t region(int seed, std::uint32_t free) const {
        std::uint32_t reached = 1u << seed;
        for (;;) {
            std::uint32_t grown = reached | ((reached & notLastColumn) << 1) |
                                  ((reached & notFirstColumn) >> 1) | (reached << columns) |
                                  (reached >> columns);
            grown &= free;
            if (grown == reached) return reached;
            reached = grown;
        }
    }

    std::uint32_t neighbours(int cell) const {
        std::uint32_t n = 0;
        if (cell % columns != 0) n |= 1u << (cell - 1);
        if (cell % columns != columns - 1) n |= 1u << (cell + 1);
        if (cell >= columns) n |= 1u << (cell - columns);
        if (cell + columns < rows * columns) n |= 1u << (cell + columns);
        return n;
    }
};

struct State {
    std::uint32_t index;
    std::uint32_t regionCell;  // the lowest cell of the blank's region names it
};

}  // namespace

std::optional<PatternBuild> buildPatternTable(int rows, int columns, const std::vector<int>& tiles,
                                              bool mirrored, std::string& error) {
    const Grid grid(rows, columns);
    const int cells = rows * columns;
    const int k = static_cast<int>(tiles.size());
    const auto count = static_cast<size_t>(game::placementCount(cells, k));
    PatternBuild build;
    build.table.assign(count, 0xFF);
    std::vector<std::uint16_t> seen(count, 0);

    std::uint8_t goal[16] = {};
    std::uint32_t goalOccupied = 0;
    for (int i = 0; i < k; ++i) {
        goal[i] = static_cast<std::uint8_t>(tiles[static_cast<size_t>(i)]);
        goalOccupied |= 1u << goal[i];
    }
    const std::uint32_t goalFree = grid.all & ~goalOccupied;
    const std::uint32_t goalRegion = grid.region(cells - 1, goalFree);
    if (mirrored && goalRegion != goalFree) {
        error = "the goal's free cells are not connected";
        return std::nullopt;
    }
    const std::uint32_t goalIndex = game::placementIndex(goal, k, cells);
    std::vector<State> layer{{goalIndex, static_cast<std::uint32_t>(std::countr_zero(goalRegion))}};
    std::vector<State> next;
    build.table[goalIndex] = 0;
    seen[goalIndex] = static_cast<std::uint16_t>(1u << layer[0].regionCell);
    size_t reached = 1;

    for (int depth = 0; !layer.empty(); ++depth) {
        next.clear();
        for (const State& state : layer) {
            std::uint8_t at[16];
            game::placementCells(state.index, k, cells, at);
            std::uint32_t occupied = 0;
            for (int i = 0; i < k; ++i) occupied |= 1u << at[i];
            const std::uint32_t free = grid.all & ~occupied;
            const std::uint32_t blankRegion = grid.region(static_cast<int>(state.regionCell), free);
            for (int i = 0; i < k; ++i) {
                const int from = at[i];
                std::uint32_t targets = grid.neighbours(from) & blankRegion;
                while (targets) {
                    const int to = std::countr_zero(targets);
                    targets &= targets - 1;
                    at[i] = static_cast<std::uint8_t>(to);
                    const std::uint32_t index = game::placementIndex(at, k, cells);
                    at[i] = static_cast<std::uint8_t>(from);
                    const std::uint32_t movedFree = (free & ~(1u << to)) | (1u << from);
                    const int regionCell = std::countr_zero(grid.region(from, movedFree));
                    const auto bit = static_cast<std::uint16_t>(1u << regionCell);
                    if (seen[index] & bit) continue;
                    seen[index] |= bit;
                    if (build.table[index] == 0xFF) {
                        build.table[index] = static_cast<std::uint8_t>(depth + 1);
                        ++reached;
                    }
                    next.push_back({index, static_cast<std::uint32_t>(regionCell)});
                }
            }
        }
        layer.swap(next);
    }
    // With every tile in the pattern the parity of the position is fixed, so half the
    // placements cannot arise; they are never looked up.
    const bool everyTile = k == cells - 1;
    if (reached != (everyTile ? count / 2 : count)) {
        error = "some placements were never reached";
        return std::nullopt;
    }
    // Those get their tiles' Manhattan distance, so that every value is a cost the tiles could
    // have.
    if (everyTile) {
        for (size_t index = 0; index < count; ++index) {
            if (build.table[index] != 0xFF) continue;
            std::uint8_t at[16];
            game::placementCells(static_cast<std::uint32_t>(index), k, cells, at);
            int distance = 0;
            for (int i = 0; i < k; ++i) {
                distance += game::cellDistance(columns, at[i], goal[i]);
            }
            build.table[index] = static_cast<std::uint8_t>(distance);
        }
    }
    return build;
}

}  // namespace tablegen
