#include "game/GroupPlacer.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::uint16_t kUnreached = 0xFFFF;
constexpr std::uint64_t kPollMask = 1023;

}  // namespace

GroupPlacer::GroupPlacer(int rows, int columns)
    : m_rows(rows), m_columns(columns), m_cells(rows * columns) {
    const SlidingBoard shape = SlidingBoard::solvedBoard(rows, columns);
    m_neighbours.resize(static_cast<size_t>(m_cells) * kStepCount);
    for (int cell = 0; cell < m_cells; ++cell) {
        for (int step = 0; step < kStepCount; ++step) {
            m_neighbours[static_cast<size_t>(cell * kStepCount + step)] =
                static_cast<std::int8_t>(shape.neighbour(cell, step));
        }
    }
    const auto pairs = static_cast<size_t>(m_cells) * static_cast<size_t>(m_cells);
    m_costFirst.resize(pairs);
    m_costSecond.resize(pairs);
    m_stamp.assign(pairs * static_cast<size_t>(m_cells), 0);
    m_depth.resize(m_stamp.size());
    m_via.resize(m_stamp.size());
}

void GroupPlacer::computeAloneCost(int home, const std::vector<bool>& open,
                                   std::vector<std::uint16_t>& cost) {
    std::fill(cost.begin(), cost.end(), kUnreached);
    std::vector<std::uint16_t> queue;
    for (int blank = 0; blank < m_cells; ++blank) {
        if (blank == home || !open[static_cast<size_t>(blank)]) continue;
        cost[static_cast<size_t>(home * m_cells + blank)] = 0;
        queue.push_back(static_cast<std::uint16_t>(home * m_cells + blank));
    }
    // Moves are their own inverses, so distances from the goals are distances to them.
    for (size_t head = 0; head < queue.size(); ++head) {
        const int tile = queue[head] / m_cells, blank = queue[head] % m_cells;
        const std::uint16_t next = static_cast<std::uint16_t>(cost[queue[head]] + 1);
        for (int step = 0; step < kStepCount; ++step) {
            const int to = m_neighbours[static_cast<size_t>(blank * kStepCount + step)];
            if (to < 0 || !open[static_cast<size_t>(to)]) continue;
            const int movedTile = to == tile ? blank : tile;
            const auto id = static_cast<size_t>(movedTile * m_cells + to);
            if (cost[id] != kUnreached) continue;
            cost[id] = next;
            queue.push_back(static_cast<std::uint16_t>(id));
        }
    }
    // A tile at home costs nothing wherever the blank is.
    for (int blank = 0; blank < m_cells; ++blank)
        cost[static_cast<size_t>(home * m_cells + blank)] = 0;
}

bool GroupPlacer::place(SlidingBoard& board, const std::vector<int>& tiles,
                        const std::vector<bool>& open, std::vector<std::uint8_t>& steps,
                        std::uint64_t& nodes, const CancelToken* cancel) {
    const bool pair = tiles.size() > 1;
    const int firstHome = tiles[0];
    const int secondHome = pair ? tiles[1] : 0;
    computeAloneCost(firstHome, open, m_costFirst);
    if (pair) computeAloneCost(secondHome, open, m_costSecond);
    const auto estimate = [&](int first, int second, int blank) {
        int h = m_costFirst[static_cast<size_t>(first * m_cells + blank)];
        if (pair) h += m_costSecond[static_cast<size_t>(second * m_cells + blank)];
        return h;
    };

    if (++m_search == 0) {
        std::fill(m_stamp.begin(), m_stamp.end(), 0);
        m_search = 1;
    }
    for (auto& bucket : m_buckets) bucket.clear();
    const int startFirst = board.cellOf[static_cast<size_t>(tiles[0])];
    const int startSecond = pair ? board.cellOf[static_cast<size_t>(tiles[1])] : 0;
    const std::uint32_t start = stateId(startFirst, startSecond, board.blank);
    const auto push = [&](std::uint32_t id, int f) {
        if (static_cast<size_t>(f) >= m_buckets.size())
            m_buckets.resize(static_cast<size_t>(f) + 64);
        m_buckets[static_cast<size_t>(f)].push_back(id);
    };
    m_stamp[start] = m_search;
    m_depth[start] = 0;
    push(start, estimate(startFirst, startSecond, board.blank));

    std::uint32_t goal = start;
    bool found = false;
    for (size_t f = 0; f < m_buckets.size() && !found;) {
        if (m_buckets[f].empty()) {
            ++f;
            continue;
        }
        const std::uint32_t id = m_buckets[f].back();
        m_buckets[f].pop_back();
        const int blank = static_cast<int>(id % static_cast<std::uint32_t>(m_cells));
        const int second = static_cast<int>(id / static_cast<std::uint32_t>(m_cells) %
                                            static_cast<std::uint32_t>(m_cells));
        const int first = static_cast<int>(id / static_cast<std::uint32_t>(m_cells * m_cells));
        const int g = m_depth[id];
        if (static_cast<size_t>(g + estimate(first, second, blank)) != f) continue;  // superseded
        if (first == firstHome && (!pair || second == secondHome)) {
            goal = id;
            found = true;
            break;
        }
        if ((++nodes & kPollMask) == 0 && cancel && cancel->cancelled()) return false;
        for (int step = 0; step < kStepCount; ++step) {
            const int to = m_neighbours[static_cast<size_t>(blank * kStepCount + step)];
            if (to < 0 || !open[static_cast<size_t>(to)]) continue;
            const int nextFirst = to == first ? blank : first;
            const int nextSecond = pair && to == second ? blank : second;
            const std::uint32_t next = stateId(nextFirst, nextSecond, to);
            if (m_stamp[next] == m_search && m_depth[next] <= g + 1) continue;
            m_stamp[next] = m_search;
            m_depth[next] = static_cast<std::uint16_t>(g + 1);
            m_via[next] = static_cast<std::uint8_t>(step);
            const int nextF = g + 1 + estimate(nextFirst, nextSecond, to);
            push(next, nextF);
            if (static_cast<size_t>(nextF) < f) f = static_cast<size_t>(nextF);
        }
    }
    if (!found) return false;

    std::vector<std::uint8_t> path;
    for (std::uint32_t id = goal; id != start;) {
        const int blank = static_cast<int>(id % static_cast<std::uint32_t>(m_cells));
        int second = static_cast<int>(id / static_cast<std::uint32_t>(m_cells) %
                                      static_cast<std::uint32_t>(m_cells));
        int first = static_cast<int>(id / static_cast<std::uint32_t>(m_cells * m_cells));
        const int step = m_via[id];
        const int before =
            m_neighbours[static_cast<size_t>(blank * kStepCount + oppositeStep(step))];
        if (first == before) first = blank;
        if (pair && second == before) second = blank;
        path.push_back(static_cast<std::uint8_t>(step));
        id = stateId(first, second, before);
    }
    std::reverse(path.begin(), path.end());
    for (std::uint8_t step : path) {
        board.step(step);
        steps.push_back(step);
    }
    return true;
}

}  // namespace game
