#include "solver/PathPolish.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// One stretch's search: from a position to another no more than a window's moves away, shorter
// than the stretch, within a node budget.
class StretchSearch {
public:
    StretchSearch(const SlidingBoard& shape, const MoveAutomaton* moves, const CancelToken* cancel)
        : m_cells(shape.cells()),
          m_blankTile(shape.blankTile()),
          m_moves(moves),
          m_cancel(cancel),
          m_neighbours(neighbourTable(shape.rows, shape.columns)) {
        for (int a = 0; a < m_cells; ++a) {
            for (int b = 0; b < m_cells; ++b) {
                m_distance[static_cast<size_t>(a * m_cells + b)] =
                    static_cast<std::uint8_t>(cellDistance(shape.columns, a, b));
            }
        }
    }

    // The distance of every tile from its cell in the target.
    int gap(const SlidingBoard& from, const SlidingBoard& to) const {
        int sum = 0;
        for (int cell = 0; cell < m_cells; ++cell) {
            const int tile = from.tileAt[static_cast<size_t>(cell)];
            if (tile != from.blankTile())
                sum += distance(cell, to.cellOf[static_cast<size_t>(tile)]);
        }
        return sum;
    }

    // A way from one position to the other, whose gap is given, in fewer than length moves, into
    // path; false when there is none or the budget runs out first.
    bool shorter(const SlidingBoard& from, const SlidingBoard& to, int start, int length,
                 std::uint64_t budget, std::vector<std::uint8_t>& path) {
        m_spent = 0;
        m_stop = false;
        // No way is shorter than the gap: a stretch no longer than its gap cannot be shortened.
        if (start > length - 2) return false;
        m_tiles = from.tileAt;
        m_goal = to.cellOf;
        m_budget = budget;
        // Every move changes the gap by one, so a way's length has the gap's parity.
        for (m_bound = start; m_bound <= length - 2 && !m_stop; m_bound += 2) {
            m_path.clear();
            if (descend(from.blank, start, MoveAutomaton::kStart, kStepCount)) {
                path = m_path;
                return true;
            }
        }
        return false;
    }

    std::uint64_t spent() const { return m_spent; }
    int distance(int a, int b) const { return m_distance[static_cast<size_t>(a * m_cells + b)]; }

private:
    bool descend(int blank, int gap, int state, int last) {
        if (gap == 0) return true;
        if (static_cast<int>(m_path.size()) + gap > m_bound) return false;
        if (m_spent == m_budget) {
            m_stop = true;
            return false;
        }
        ++m_spent;
        if ((m_spent & kCancelPollMask) == 0 && m_cancel && m_cancel->cancelled()) {
            m_stop = true;
            return false;
        }
        for (int step = 0; step < kStepCount; ++step) {
            if (step == oppositeStep(last)) continue;
            const int to = m_neighbours[static_cast<size_t>(blank * kStepCount + step)];
            if (to < 0) continue;
            const int next = m_moves ? m_moves->next(state, step) : 0;
            if (next < 0) continue;
            const int tile = m_tiles[static_cast<size_t>(to)];
            const int cell = m_goal[static_cast<size_t>(tile)];
            const int after = gap - distance(to, cell) + distance(blank, cell);
            m_tiles[static_cast<size_t>(blank)] = static_cast<std::uint8_t>(tile);
            m_tiles[static_cast<size_t>(to)] = static_cast<std::uint8_t>(m_blankTile);
            m_path.push_back(static_cast<std::uint8_t>(step));
            if (descend(to, after, next, step)) return true;
            m_path.pop_back();
            m_tiles[static_cast<size_t>(to)] = static_cast<std::uint8_t>(tile);
            m_tiles[static_cast<size_t>(blank)] = static_cast<std::uint8_t>(m_blankTile);
            if (m_stop) return false;
        }
        return false;
    }

    int m_cells;
    int m_blankTile;
    const MoveAutomaton* m_moves;
    const CancelToken* m_cancel;
    std::vector<std::int8_t> m_neighbours;  // cell * 4 + step
    std::array<std::uint8_t, kMaxCells * kMaxCells> m_distance{};
    std::array<std::uint8_t, kMaxCells> m_tiles{};
    std::array<std::uint8_t, kMaxCells> m_goal{};
    int m_bound = 0;
    std::uint64_t m_budget = 0;
    std::uint64_t m_spent = 0;
    bool m_stop = false;
    std::vector<std::uint8_t> m_path;
};

SlidingBoard played(SlidingBoard board, const std::vector<std::uint8_t>& steps, size_t from,
                    size_t to) {
    for (size_t i = from; i < to; ++i) board.step(steps[i]);
    return board;
}

}  // namespace

PolishOutcome polishPath(const SlidingBoard& start, const std::vector<std::uint8_t>& steps,
                         const MoveAutomaton* moves, const CancelToken* cancel,
                         const PolishBudgets& budgets) {
    PolishOutcome outcome;
    outcome.steps = steps;
    const auto window = static_cast<size_t>(std::max(0, budgets.window));
    if (window < 2 || steps.size() < 2) return outcome;
    const std::uint64_t total = budgets.nodesPerMove * steps.size();
    StretchSearch search(start, moves, cancel);
    std::vector<std::uint8_t>& path = outcome.steps;
    std::vector<std::uint8_t> shorter;

    size_t i = 0;
    size_t j = std::min(window, path.size());
    SlidingBoard from = start;
    SlidingBoard to = played(start, path, 0, j);
    int gap = search.gap(from, to);
    // Each stretch looked at earns its share of the budget, and a search may spend what the
    // stretches before it left: the end of the path, where most is wasted, is never starved.
    std::uint64_t earned = 0;
    while (j - i >= 2) {
        const int length = static_cast<int>(j - i);
        earned = std::min(total, earned + budgets.nodesPerMove);
        const std::uint64_t budget = std::min(budgets.windowNodes, earned - outcome.nodes);
        bool found = false;
        if (budget > 0) {
            found = search.shorter(from, to, gap, length, budget, shorter);
            outcome.nodes += search.spent();
        }
        if (cancel && cancel->cancelled()) {
            outcome.cancelled = true;
            outcome.steps = steps;
            return outcome;
        }
        if (found) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i),
                       path.begin() + static_cast<std::ptrdiff_t>(j));
            path.insert(path.begin() + static_cast<std::ptrdiff_t>(i), shorter.begin(),
                        shorter.end());
            // The stretches just before now end elsewhere and may shorten too.
            i = i > window / 2 ? i - window / 2 : 0;
            j = std::min(i + window, path.size());
            from = played(start, path, 0, i);
            to = played(from, path, i, j);
            gap = search.gap(from, to);
            continue;
        }
        // The stretch one move on: the tile the first move slides gets nearer its cell at the
        // end or further, and so does the one the next move past the end slides.
        {
            const int blank = from.blank;
            from.step(path[i]);
            const int tile = from.tileAt[static_cast<size_t>(blank)];
            const int goal = to.cellOf[static_cast<size_t>(tile)];
            gap += search.distance(blank, goal) - search.distance(from.blank, goal);
        }
        ++i;
        if (j < path.size()) {
            const int blank = to.blank;
            to.step(path[j]);
            const int tile = to.tileAt[static_cast<size_t>(blank)];
            const int cell = from.cellOf[static_cast<size_t>(tile)];
            gap += search.distance(cell, blank) - search.distance(cell, to.blank);
            ++j;
        }
    }
    return outcome;
}

}  // namespace game
