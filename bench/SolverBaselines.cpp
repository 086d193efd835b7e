#include "bench/SolverBaselines.h"

#include <algorithm>
#include <climits>

#include "solver/GroupPlacer.h"

namespace solverbench {

using game::SlidingBoard;

namespace {

class ManhattanIda {
public:
    ManhattanIda(const SlidingBoard& board, std::uint64_t cap) : m_board(board), m_cap(cap) {}

    BaselineAnswer run() {
        BaselineAnswer answer;
        int h = game::manhattanDistance(m_board);
        for (int bound = h;;) {
            m_next = INT_MAX;
            if (dfs(0, -1, h, bound)) {
                answer.steps = m_path;
                break;
            }
            if (m_nodes > m_cap) break;
            bound = m_next;
        }
        answer.nodes = m_nodes;
        return answer;
    }

private:
    int distance(int tile, int cell) const {
        return game::cellDistance(m_board.columns, tile, cell);
    }

    bool dfs(int g, int previous, int h, int bound) {
        if (h == 0) return true;
        if (++m_nodes > m_cap) return false;
        for (int step = 0; step < game::kStepCount; ++step) {
            if (previous >= 0 && step == game::oppositeStep(previous)) continue;
            const int from = m_board.blank;
            const int to = m_board.neighbour(from, step);
            if (to < 0) continue;
            const int tile = m_board.tileAt[static_cast<size_t>(to)];
            const int nextH = h - distance(tile, to) + distance(tile, from);
            if (g + 1 + nextH > bound) {
                m_next = std::min(m_next, g + 1 + nextH);
                continue;
            }
            m_board.step(step);
            m_path.push_back(static_cast<std::uint8_t>(step));
            if (dfs(g + 1, step, nextH, bound)) return true;
            m_path.pop_back();
            m_board.step(game::oppositeStep(step));
            if (m_nodes > m_cap) return false;
        }
        return false;
    }

    SlidingBoard m_board;
    std::uint64_t m_cap;
    std::uint64_t m_nodes = 0;
    int m_next = INT_MAX;
    std::vector<std::uint8_t> m_path;
};

// One tile at a time: the blank walks round the tile (never over placed cells) to the cell the
// tile should enter next, and the tile steps in, columns first.
class GreedyRows {
public:
    explicit GreedyRows(const SlidingBoard& board)
        : m_board(board),
          m_locked(static_cast<size_t>(board.cells()), false),
          m_pairs(board.rows, board.columns) {}

    BaselineAnswer run() {
        BaselineAnswer answer;
        int top = 0, left = 0;
        const int rows = m_board.rows, columns = m_board.columns;
        bool ok = true;
        while (ok && (rows - top > 2 || columns - left > 2)) {
            if (rows - top > 2 && rows - top >= columns - left) {
                std::vector<int> line;
                for (int c = left; c < columns; ++c) line.push_back(top * columns + c);
                ok = placeLine(line);
                ++top;
            } else {
                std::vector<int> line;
                for (int r = top; r < rows; ++r) line.push_back(r * columns + left);
                ok = placeLine(line);
                ++left;
            }
        }
        // The last 2 x 2 turns round until it is solved.
        const int square[4] = {top * columns + left, top * columns + left + 1,
                               (top + 1) * columns + left + 1, (top + 1) * columns + left};
        for (int turn = 0; ok && turn < 12 && !m_board.solved(); ++turn) {
            int at = 0;
            while (square[at] != m_board.blank) ++at;
            ok = walkTo(square[(at + 1) % 4], -1);
        }
        if (ok && m_board.solved()) answer.steps = m_steps;
        return answer;
    }

private:
    // A line's last two cannot be pushed in one at a time; they go in together by a small search
    // (the classic turn that peers use fails when the second tile lies in the corner behind).
    bool placeLine(const std::vector<int>& line) {
        for (size_t i = 0; i + 2 < line.size(); ++i) {
            if (!placeTile(line[i], line[i])) return false;
        }
        std::vector<bool> open(m_locked.size());
        for (size_t i = 0; i < open.size(); ++i) open[i] = !m_locked[i];
        const std::vector<int> lastTwo(line.end() - 2, line.end());
        std::uint64_t nodes = 0;
        if (!m_pairs.place(m_board, lastTwo, open, m_steps, nodes, nullptr)) return false;
        for (int cell : lastTwo) m_locked[static_cast<size_t>(cell)] = true;
        return true;
    }

    bool placeTile(int tile, int target) {
        for (int guard = 0; m_board.cellOf[static_cast<size_t>(tile)] != target; ++guard) {
            if (guard > 4 * m_board.cells()) return false;
            const int at = m_board.cellOf[static_cast<size_t>(tile)];
            const int dr = target / m_board.columns - at / m_board.columns;
            const int dc = target % m_board.columns - at % m_board.columns;
            int next = -1;
            // Columns first, then rows, never into a placed cell.
            const int tries[2] = {
                dc != 0 ? at + (dc > 0 ? 1 : -1) : -1,
                dr != 0 ? at + (dr > 0 ? m_board.columns : -m_board.columns) : -1};
            for (int candidate : tries) {
                if (candidate >= 0 && !m_locked[static_cast<size_t>(candidate)]) {
                    next = candidate;
                    break;
                }
            }
            if (next < 0) return false;
            // A blank shut in behind the tile takes the way through it, and the tile moves.
            if (!walkTo(next, at)) {
                if (!walkTo(next, -1)) return false;
                continue;
            }
            if (!walkTo(at, -1)) return false;
        }
        m_locked[static_cast<size_t>(target)] = true;
        return true;
    }

    // Walks the blank to a cell by a shortest way over free cells, keeping off the avoided one.
    bool walkTo(int target, int avoid) {
        if (m_board.blank == target) return true;
        const int cells = m_board.cells();
        std::vector<int> from(static_cast<size_t>(cells), -1);
        std::vector<int> queue{m_board.blank};
        from[static_cast<size_t>(m_board.blank)] = m_board.blank;
        for (size_t head = 0; head < queue.size() && from[static_cast<size_t>(target)] < 0;
             ++head) {
            for (int step = 0; step < game::kStepCount; ++step) {
                const int n = m_board.neighbour(queue[head], step);
                if (n < 0 || n == avoid || from[static_cast<size_t>(n)] >= 0) continue;
                if (m_locked[static_cast<size_t>(n)] && n != target) continue;
                from[static_cast<size_t>(n)] = queue[head];
                queue.push_back(n);
            }
        }
        if (from[static_cast<size_t>(target)] < 0) return false;
        std::vector<int> path;
        for (int c = target; c != m_board.blank; c = from[static_cast<size_t>(c)])
            path.push_back(c);
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            for (int step = 0; step < game::kStepCount; ++step) {
                if (m_board.neighbour(m_board.blank, step) == *it) {
                    m_board.step(step);
                    m_steps.push_back(static_cast<std::uint8_t>(step));
                    break;
                }
            }
        }
        return true;
    }

    SlidingBoard m_board;
    std::vector<bool> m_locked;
    std::vector<std::uint8_t> m_steps;
    game::GroupPlacer m_pairs;
};

}  // namespace

BaselineAnswer manhattanIda(const SlidingBoard& board, std::uint64_t nodeCap) {
    return ManhattanIda(board, nodeCap).run();
}

BaselineAnswer greedyRows(const SlidingBoard& board) { return GreedyRows(board).run(); }

}  // namespace solverbench
