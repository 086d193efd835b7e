#include "solver/Solver.h"

#include <algorithm>

#include "solver/OptimalSearch.h"
#include "solver/SlidingBoard.h"

namespace game {

namespace {

bool validPosition(const Arrangement& arrangement) {
    const int rows = arrangement.rows(), columns = arrangement.columns();
    if (rows < 1 || columns < 1 || rows > kMaxSide || columns > kMaxSide) return false;
    std::vector<bool> seen(static_cast<size_t>(arrangement.cellCount()), false);
    int blanks = 0;
    for (int tile : arrangement.tiles()) {
        if (tile == kBlank) {
            ++blanks;
            continue;
        }
        if (tile < 0 || tile + 1 >= arrangement.cellCount() || seen[static_cast<size_t>(tile)])
            return false;
        seen[static_cast<size_t>(tile)] = true;
    }
    return blanks == 1;
}

// A single row or column: the tiles can only shift along it, so their order must already be right.
bool solveLine(const SlidingBoard& board, std::vector<std::uint8_t>& steps) {
    int previous = -1;
    for (int cell = 0; cell < board.cells(); ++cell) {
        const int tile = board.tileAt[static_cast<size_t>(cell)];
        if (tile == board.blankTile()) continue;
        if (tile < previous) return false;
        previous = tile;
    }
    const int step = board.rows == 1 ? kBlankRight : kBlankDown;
    for (int cell = board.blank; cell + 1 < board.cells(); ++cell)
        steps.push_back(static_cast<std::uint8_t>(step));
    return true;
}

}  // namespace

Solution solvePuzzle(const Arrangement& arrangement, const PatternTables* tables,
                     const CancelToken* cancel, const SolverBudgets& budgets) {
    Solution solution;
    if (!validPosition(arrangement) || !arrangement.parity().solvable) return solution;
    const SlidingBoard board = SlidingBoard::fromArrangement(arrangement);
    solution.figures.lowerBound = manhattanDistance(board);

    std::vector<std::uint8_t> steps;
    const auto finish = [&](SolveKind kind) {
        solution.kind = kind;
        solution.slides.reserve(steps.size());
        for (std::uint8_t step : steps) solution.slides.push_back(slideOfStep(step));
        return solution;
    };
    if (board.solved()) return finish(SolveKind::Optimal);
    if (board.rows == 1 || board.columns == 1) {
        return solveLine(board, steps) ? finish(SolveKind::Optimal) : solution;
    }

    // The tables are stored for the wider of two transposed shapes.
    const bool flip = board.rows > board.columns;
    const int rows = flip ? board.columns : board.rows;
    const int columns = flip ? board.rows : board.columns;
    const bool hasLayout = patternLayoutFor(rows, columns) != nullptr;
    const PatternTableSet* set = tables && hasLayout ? tables->forShape(rows, columns) : nullptr;
    const bool small = board.cells() <= kUnboundedCells;
    if (set || small || (!hasLayout && board.cells() <= budgets.exhaustiveCells)) {
        SearchLimits limits;
        limits.cancel = cancel;
        limits.nodeBudget = set ? budgets.optimalNodes : small ? 0 : budgets.exhaustiveNodes;
        limits.moves = tables ? tables->moveAutomaton() : nullptr;
        const SearchOutcome outcome = searchOptimal(flip ? board.transposed() : board, set, limits);
        solution.figures.nodes += outcome.nodes;
        if (outcome.status == SearchStatus::Cancelled) return finish(SolveKind::Cancelled);
        if (outcome.status == SearchStatus::Solved) {
            solution.figures.tablesUsed = set != nullptr;
            for (std::uint8_t step : outcome.steps) {
                steps.push_back(static_cast<std::uint8_t>(flip ? transposedStep(step) : step));
            }
            return finish(SolveKind::Optimal);
        }
    }

    solution.figures.tablesMissing = hasLayout && !set;
    NearOutcome near = solveNear(board, tables, cancel, budgets.near);
    solution.figures.nodes += near.nodes;
    solution.figures.tablesUsed = solution.figures.tablesUsed || near.tablesUsed;
    if (near.cancelled) return finish(SolveKind::Cancelled);
    steps = std::move(near.steps);
    return finish(SolveKind::Near);
}

std::optional<int> cellOfSlide(const Arrangement& arrangement, Direction slide) {
    const std::optional<int> blank = arrangement.blankIndex();
    const int step = stepOfSlide(slide);
    if (!blank || step < 0 || arrangement.columns() <= 0) return std::nullopt;
    const int row = *blank / arrangement.columns(), column = *blank % arrangement.columns();
    const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
    const int r = row + dr[step], c = column + dc[step];
    if (!arrangement.contains(r, c)) return std::nullopt;
    return r * arrangement.columns() + c;
}

bool applySlide(Arrangement& arrangement, Direction slide) {
    const std::optional<int> cell = cellOfSlide(arrangement, slide);
    return cell && arrangement.slide(*cell / arrangement.columns(), *cell % arrangement.columns());
}

}  // namespace game
