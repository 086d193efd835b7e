#pragma once
// The solver: the moves that take an arrangement to the solved board. Boards of up to 16 cells
// whose shape has pattern tables (3 x 3, 3 x 4, 4 x 3, 3 x 5, 5 x 3, 4 x 4), and small boards
// searched exhaustively, get a proven shortest solution; every other board a near-optimal one.
// Deterministic (budgets count nodes, never time), free of shared mutable state, and safe to run
// on a worker thread on a copy of the arrangement; a cancel request is polled throughout.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Arrangement.h"
#include "solver/CancelToken.h"
#include "solver/NearSolver.h"
#include "solver/PatternTables.h"

namespace game {

enum class SolveKind {
    Optimal,     // no solution is shorter
    Near,        // reaches the goal, not proven shortest
    Unsolvable,  // fails the parity test, or is no valid position
    Cancelled,
};

struct SolveFigures {
    std::uint64_t nodes = 0;  // search nodes over every stage
    int lowerBound = 0;       // the Manhattan distance: no solution is shorter
    // The shape has pattern tables but none were given, and it was answered near-optimally.
    bool tablesMissing = false;
    bool tablesUsed = false;
};

struct Solution {
    SolveKind kind = SolveKind::Unsolvable;
    // Each move names the direction in which a tile slides into the blank, as the arrow keys do.
    std::vector<Direction> slides;
    SolveFigures figures;
};

struct SolverBudgets {
    // Proven search of a whole board (or of a board without tables) before the near path.
    std::uint64_t optimalNodes = 200'000'000;
    // Shapes without tables are searched exhaustively, with Manhattan distance and linear
    // conflicts, only up to this many cells, and for at most exhaustiveNodes (0: no end) on more
    // than kUnboundedCells: the hardest 2 x 6 boards take minutes of a proof, whose near answer
    // takes milliseconds.
    int exhaustiveCells = 12;
    std::uint64_t exhaustiveNodes = 2'000'000;
    // Everything else: the near solver's searches.
    NearBudgets near;
};

// A board of at most this many cells (3 x 3 has 181,440 positions) is searched exhaustively
// without a budget when it has no tables: its proof takes milliseconds.
inline constexpr int kUnboundedCells = 9;

// tables may be null (no tables loaded); cancel may be null.
Solution solvePuzzle(const Arrangement& arrangement, const PatternTables* tables,
                     const CancelToken* cancel = nullptr, const SolverBudgets& budgets = {});

// The cell whose tile a move slides, or nothing when no tile can slide that way.
std::optional<int> cellOfSlide(const Arrangement& arrangement, Direction slide);
// Plays one move; false (and nothing changes) when it is not possible.
bool applySlide(Arrangement& arrangement, Direction slide);

}  // namespace game
