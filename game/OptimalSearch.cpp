#include "game/OptimalSearch.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace game {

namespace {

constexpr int kMaxLookups = 16;
constexpr std::uint64_t kPollMask = 1023;

int lineConflicts(const SlidingBoard& board) {
    int moves = 0;
    std::array<int, kMaxSide> homes{};
    // A line's tiles that belong to it, in line order: every tile outside the longest run of
    // increasing homes must step aside and back.
    const auto conflicts = [&](int count) {
        std::array<int, kMaxSide> longest{};
        int best = 0;
        for (int i = 0; i < count; ++i) {
            longest[static_cast<size_t>(i)] = 1;
            for (int j = 0; j < i; ++j) {
                if (homes[static_cast<size_t>(j)] < homes[static_cast<size_t>(i)]) {
                    longest[static_cast<size_t>(i)] = std::max(longest[static_cast<size_t>(i)],
                                                               longest[static_cast<size_t>(j)] + 1);
                }
            }
            best = std::max(best, longest[static_cast<size_t>(i)]);
        }
        return count - best;
    };
    for (int row = 0; row < board.rows; ++row) {
        int count = 0;
        for (int column = 0; column < board.columns; ++column) {
            const int tile = board.tileAt[static_cast<size_t>(row * board.columns + column)];
            if (tile != board.blankTile() && tile / board.columns == row) {
                homes[static_cast<size_t>(count++)] = tile % board.columns;
            }
        }
        moves += 2 * conflicts(count);
    }
    for (int column = 0; column < board.columns; ++column) {
        int count = 0;
        for (int row = 0; row < board.rows; ++row) {
            const int tile = board.tileAt[static_cast<size_t>(row * board.columns + column)];
            if (tile != board.blankTile() && tile % board.columns == column) {
                homes[static_cast<size_t>(count++)] = tile / board.columns;
            }
        }
        moves += 2 * conflicts(count);
    }
    return moves;
}

// Recomputed whole at every node: only boards of a few cells search without tables.
class ConflictHeuristic {
public:
    struct Values {};
    int evaluate(const SlidingBoard& board, Values&) const { return manhattanWithConflicts(board); }
    int afterMove(const SlidingBoard& board, int, Values&, int) const {
        return manhattanWithConflicts(board);
    }
};

// The largest sum over the partitions of disjoint lookups, for the board and, on a square board,
// for its mirror image about the main diagonal. A move changes one lookup in each of those groups;
// the groups are summed one after the other and the first whose sum prunes ends the evaluation.
class TableHeuristic {
public:
    struct Values {
        std::array<std::uint8_t, kMaxLookups> part{};
    };

    TableHeuristic(const PatternTableSet& set, const SlidingBoard& board) : m_cells(board.cells()) {
        const PatternLayout& layout = *set.layout;
        const int views = layout.transposedLookup && board.rows == board.columns ? 2 : 1;
        for (int view = 0; view < views; ++view) {
            const auto flip = [&](int cell) {
                return view == 0 ? cell
                                 : (cell % board.columns) * board.rows + cell / board.columns;
            };
            for (const std::vector<PatternLookup>& partition : layout.partitions) {
                std::vector<int>& members = m_groups.emplace_back();
                for (const PatternLookup& def : partition) {
                    Lookup lookup;
                    lookup.table = set.tables[static_cast<size_t>(def.table)].data();
                    lookup.tiles = static_cast<int>(def.tiles.size());
                    for (int cell = 0; cell < m_cells; ++cell) {
                        lookup.cellMap[static_cast<size_t>(cell)] = static_cast<std::uint8_t>(
                            mirrorCell(board.rows, board.columns, flip(cell), def.symmetry));
                    }
                    for (int j = 0; j < lookup.tiles; ++j) {
                        const int realTile = flip(def.tiles[static_cast<size_t>(j)]);
                        lookup.realTiles[static_cast<size_t>(j)] =
                            static_cast<std::uint8_t>(realTile);
                        lookup.tileMask |= 1u << realTile;
                    }
                    // Partitions share lookups: each is read once per move.
                    const auto same = std::find(m_lookups.begin(), m_lookups.end(), lookup);
                    members.push_back(static_cast<int>(same - m_lookups.begin()));
                    if (same == m_lookups.end()) m_lookups.push_back(lookup);
                }
            }
        }
    }

    int evaluate(const SlidingBoard& board, Values& values) const {
        for (size_t i = 0; i < m_lookups.size(); ++i) {
            values.part[i] = lookupValue(board, m_lookups[i]);
        }
        int best = 0;
        for (const std::vector<int>& members : m_groups) {
            best = std::max(best, groupSum(values, members));
        }
        return best;
    }

    // The estimate after a tile moved, or as soon as one group's sum exceeds the limit, that sum.
    int afterMove(const SlidingBoard& board, int tile, Values& values, int limit) const {
        std::uint32_t fresh = 0;
        int best = 0;
        for (const std::vector<int>& members : m_groups) {
            for (int i : members) {
                const Lookup& lookup = m_lookups[static_cast<size_t>(i)];
                if ((lookup.tileMask >> tile & 1u) && !(fresh >> i & 1u)) {
                    values.part[static_cast<size_t>(i)] = lookupValue(board, lookup);
                    fresh |= 1u << i;
                }
            }
            best = std::max(best, groupSum(values, members));
            if (best > limit) break;
        }
        return best;
    }

private:
    struct Lookup {
        const std::uint8_t* table = nullptr;
        int tiles = 0;
        std::uint32_t tileMask = 0;
        std::array<std::uint8_t, 16> realTiles{};
        std::array<std::uint8_t, 16> cellMap{};
        friend bool operator==(const Lookup&, const Lookup&) = default;
    };

    // Raw pointers: the unoptimised sanitizer build runs the exhaustive tests through here.
    std::uint8_t lookupValue(const SlidingBoard& board, const Lookup& lookup) const {
        const std::uint8_t* map = lookup.cellMap.data();
        const std::uint8_t* tiles = lookup.realTiles.data();
        const std::uint8_t* cellOf = board.cellOf.data();
        std::uint8_t cells[16];
        for (int j = 0; j < lookup.tiles; ++j) cells[j] = map[cellOf[tiles[j]]];
        return lookup.table[placementIndex(cells, lookup.tiles, m_cells)];
    }

    static int groupSum(const Values& values, const std::vector<int>& members) {
        int sum = 0;
        for (int i : members) sum += values.part[static_cast<size_t>(i)];
        return sum;
    }

    int m_cells = 0;
    std::vector<Lookup> m_lookups;
    std::vector<std::vector<int>> m_groups;
};

template <class Heuristic>
class Ida {
public:
    Ida(const SlidingBoard& board, const Heuristic& heuristic, const SearchLimits& limits)
        : m_board(board), m_heuristic(heuristic), m_limits(limits) {
        for (int cell = 0; cell < board.cells(); ++cell) {
            for (int step = 0; step < kStepCount; ++step) {
                m_neighbours[static_cast<size_t>(cell)][static_cast<size_t>(step)] =
                    static_cast<std::int8_t>(board.neighbour(cell, step));
            }
        }
    }

    SearchOutcome run() {
        SearchOutcome outcome;
        m_path.reserve(128);
        typename Heuristic::Values values;
        const int h = m_heuristic.evaluate(m_board, values);
        m_bound = h;
        for (;;) {
            m_next = INT_MAX;
            if (dfs(0, -1, values, h)) {
                outcome.status = SearchStatus::Solved;
                outcome.steps = m_path;
                break;
            }
            if (m_stop != SearchStatus::Solved) {
                outcome.status = m_stop;
                break;
            }
            m_bound = m_next;
        }
        outcome.nodes = m_nodes;
        return outcome;
    }

private:
    bool dfs(int g, int previous, const typename Heuristic::Values& values, int h) {
        if (h == 0) return true;
        if ((++m_nodes & kPollMask) == 0) {
            if (m_limits.cancel && m_limits.cancel->cancelled()) m_stop = SearchStatus::Cancelled;
            if (m_limits.nodeBudget && m_nodes > m_limits.nodeBudget)
                m_stop = SearchStatus::OverBudget;
        }
        if (m_stop != SearchStatus::Solved) return false;
        for (int step = 0; step < kStepCount; ++step) {
            if (previous >= 0 && step == oppositeStep(previous)) continue;
            const int from = m_board.blank;
            const int to = m_neighbours[static_cast<size_t>(from)][static_cast<size_t>(step)];
            if (to < 0) continue;
            const int tile = m_board.tileAt[static_cast<size_t>(to)];
            m_board.tileAt[static_cast<size_t>(from)] = static_cast<std::uint8_t>(tile);
            m_board.cellOf[static_cast<size_t>(tile)] = static_cast<std::uint8_t>(from);
            m_board.tileAt[static_cast<size_t>(to)] =
                static_cast<std::uint8_t>(m_board.blankTile());
            m_board.blank = to;
            typename Heuristic::Values next = values;
            const int nextH = m_heuristic.afterMove(m_board, tile, next, m_bound - g - 1);
            const int f = g + 1 + nextH;
            bool found = false;
            if (f <= m_bound) {
                m_path.push_back(static_cast<std::uint8_t>(step));
                found = dfs(g + 1, step, next, nextH);
                if (!found) m_path.pop_back();
            } else {
                m_next = std::min(m_next, f);
            }
            m_board.blank = from;
            m_board.tileAt[static_cast<size_t>(to)] = static_cast<std::uint8_t>(tile);
            m_board.cellOf[static_cast<size_t>(tile)] = static_cast<std::uint8_t>(to);
            if (found) return true;
            if (m_stop != SearchStatus::Solved) return false;
        }
        return false;
    }

    SlidingBoard m_board;
    const Heuristic& m_heuristic;
    SearchLimits m_limits;
    std::array<std::array<std::int8_t, kStepCount>, kMaxOptimalCells> m_neighbours{};
    std::vector<std::uint8_t> m_path;
    int m_bound = 0;
    int m_next = INT_MAX;
    std::uint64_t m_nodes = 0;
    // Solved while the search may go on; else why it stopped.
    SearchStatus m_stop = SearchStatus::Solved;
};

}  // namespace

int manhattanWithConflicts(const SlidingBoard& board) {
    return manhattanDistance(board) + lineConflicts(board);
}

SearchOutcome searchOptimal(const SlidingBoard& board, const PatternTableSet* tables,
                            const SearchLimits& limits) {
    if (tables) {
        const TableHeuristic heuristic(*tables, board);
        return Ida<TableHeuristic>(board, heuristic, limits).run();
    }
    const ConflictHeuristic heuristic;
    return Ida<ConflictHeuristic>(board, heuristic, limits).run();
}

}  // namespace game
