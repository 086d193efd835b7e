#include "solver/GroupPlacer.h"

#include <algorithm>
#include <array>
#include <climits>

namespace game {

namespace {

constexpr std::uint16_t kUnreached = 0xFFFF;

// Often the beam before has brought a group home already: then there is nothing to search for.
bool allHome(const SlidingBoard& board, const std::vector<int>& tiles) {
    return std::all_of(tiles.begin(), tiles.end(),
                       [&](int tile) { return board.cellOf[static_cast<size_t>(tile)] == tile; });
}

}  // namespace

GroupPlacer::GroupPlacer(int rows, int columns)
    : m_rows(rows),
      m_columns(columns),
      m_cells(rows * columns),
      m_neighbours(neighbourTable(rows, columns)) {
    const auto pairs = static_cast<size_t>(m_cells) * static_cast<size_t>(m_cells);
    m_costFirst.resize(pairs);
    m_costSecond.resize(pairs);
    m_keys = positionKeys(m_cells);
}

void GroupPlacer::computeAloneCost(int home, const std::vector<bool>& open,
                                   std::vector<std::uint16_t>& cost) {
    std::fill(cost.begin(), cost.end(), kUnreached);
    // The steps that stay on open cells, looked up once rather than at every state.
    std::array<std::int8_t, kMaxCells * kStepCount> steps;
    for (int cell = 0; cell < m_cells; ++cell) {
        for (int step = 0; step < kStepCount; ++step) {
            const int to = m_neighbours[static_cast<size_t>(cell * kStepCount + step)];
            steps[static_cast<size_t>(cell * kStepCount + step)] =
                static_cast<std::int8_t>(to >= 0 && open[static_cast<size_t>(to)] ? to : -1);
        }
    }
    // States as the tile's cell times 256 plus the blank's, so that no division takes them apart.
    std::vector<std::uint16_t> queue;
    queue.reserve(cost.size());
    for (int blank = 0; blank < m_cells; ++blank) {
        if (blank == home || !open[static_cast<size_t>(blank)]) continue;
        cost[static_cast<size_t>(home * m_cells + blank)] = 0;
        queue.push_back(static_cast<std::uint16_t>(home << 8 | blank));
    }
    // Moves are their own inverses, so distances from the goals are distances to them.
    for (size_t head = 0; head < queue.size(); ++head) {
        const int tile = queue[head] >> 8, blank = queue[head] & 0xFF;
        const auto next =
            static_cast<std::uint16_t>(cost[static_cast<size_t>(tile * m_cells + blank)] + 1);
        for (int step = 0; step < kStepCount; ++step) {
            const int to = steps[static_cast<size_t>(blank * kStepCount + step)];
            if (to < 0) continue;
            const int movedTile = to == tile ? blank : tile;
            const auto id = static_cast<size_t>(movedTile * m_cells + to);
            if (cost[id] != kUnreached) continue;
            cost[id] = next;
            queue.push_back(static_cast<std::uint16_t>(movedTile << 8 | to));
        }
    }
    // A tile at home costs nothing wherever the blank is.
    for (int blank = 0; blank < m_cells; ++blank)
        cost[static_cast<size_t>(home * m_cells + blank)] = 0;
}

bool GroupPlacer::place(SlidingBoard& board, const std::vector<int>& tiles,
                        const std::vector<bool>& open, std::vector<std::uint8_t>& steps,
                        std::uint64_t& nodes, const CancelToken* cancel) {
    if (allHome(board, tiles)) return true;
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

    // Sized at first use: most boards never need this search, and a cancel request is not
    // polled while megabytes are cleared.
    if (m_stamp.empty()) {
        m_stamp.assign(m_costFirst.size() * static_cast<size_t>(m_cells), 0);
        m_depth.resize(m_stamp.size());
        m_via.resize(m_stamp.size());
    }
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
        if ((++nodes & kCancelPollMask) == 0 && cancel && cancel->cancelled()) return false;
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

bool GroupPlacer::placeWithOthers(SlidingBoard& board, const std::vector<int>& tiles,
                                  const std::vector<bool>& open, int othersWeight,
                                  std::uint64_t budget, std::vector<std::uint8_t>& steps,
                                  std::uint64_t& nodes, const CancelToken* cancel,
                                  bool& cancelled) {
    if (allHome(board, tiles)) return true;
    const int k = static_cast<int>(tiles.size());
    std::vector<std::vector<std::uint16_t>> alone(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) {
        alone[static_cast<size_t>(i)].resize(m_costFirst.size());
        computeAloneCost(tiles[static_cast<size_t>(i)], open, alone[static_cast<size_t>(i)]);
    }
    // Which group slot a tile fills, -1 for the region's other tiles, -2 for tiles never moved.
    std::vector<std::int8_t> role(static_cast<size_t>(m_cells), -2);
    for (int cell = 0; cell < m_cells; ++cell) {
        if (open[static_cast<size_t>(cell)]) role[board.tileAt[static_cast<size_t>(cell)]] = -1;
    }
    for (int i = 0; i < k; ++i)
        role[static_cast<size_t>(tiles[static_cast<size_t>(i)])] = static_cast<std::int8_t>(i);
    const int blankTile = board.blankTile();
    const auto distance = [&](int tile, int cell) { return cellDistance(m_columns, tile, cell); };

    std::vector<WideNode>& pool = m_pool;
    std::vector<std::uint8_t>& boards = m_boards;
    pool.clear();
    const auto cells = static_cast<size_t>(m_cells);
    size_t boardCount = 0;  // m_boards only grows

    WideNode root{};
    root.parent = UINT32_MAX;
    root.blank = static_cast<std::uint8_t>(board.blank);
    for (int cell = 0; cell < m_cells; ++cell) {
        const int tile = board.tileAt[static_cast<size_t>(cell)];
        root.hash ^= m_keys[static_cast<size_t>(tile * m_cells + cell)];
        if (tile != blankTile && role[static_cast<size_t>(tile)] == -1)
            root.others += distance(tile, cell);
    }
    for (int i = 0; i < k; ++i)
        root.at[static_cast<size_t>(i)] =
            board.cellOf[static_cast<size_t>(tiles[static_cast<size_t>(i)])];
    const auto score = [&](const WideNode& node) {
        int group = 0;
        for (int i = 0; i < k; ++i) {
            group +=
                alone[static_cast<size_t>(i)]
                     [static_cast<size_t>(node.at[static_cast<size_t>(i)] * m_cells + node.blank)];
        }
        return 2 * node.g + 2 * group + othersWeight * node.others;
    };
    const auto done = [&](const WideNode& node) {
        for (int i = 0; i < k; ++i) {
            if (node.at[static_cast<size_t>(i)] != tiles[static_cast<size_t>(i)]) return false;
        }
        return true;
    };

    m_seen.restart();

    // Best first; f values start well above zero, so they are kept relative to the root's.
    std::vector<std::vector<std::uint32_t>>& buckets = m_wideBuckets;
    for (auto& bucket : buckets) bucket.clear();
    const int base = score(root);
    const auto push = [&](std::uint32_t id, int f) {
        const auto index = static_cast<size_t>(std::max(0, f - base + 4096));
        if (index >= buckets.size()) buckets.resize(index + 256);
        buckets[index].push_back(id);
        return index;
    };
    pool.push_back(root);
    m_seen.improve(root.hash, 0);
    size_t lowest = push(0, base);

    std::uint32_t goal = UINT32_MAX;
    std::uint64_t expanded = 0;
    while (goal == UINT32_MAX) {
        while (lowest < buckets.size() && buckets[lowest].empty()) ++lowest;
        if (lowest >= buckets.size() || expanded >= budget) return false;
        const std::uint32_t id = buckets[lowest].back();
        buckets[lowest].pop_back();
        const WideNode node = pool[id];
        if (done(node)) {
            goal = id;
            break;
        }
        ++expanded;
        if ((++nodes & kCancelPollMask) == 0 && cancel && cancel->cancelled()) {
            cancelled = true;
            return false;
        }
        if (boards.size() < (boardCount + 1) * cells)
            boards.resize(std::max(2 * boards.size(), (boardCount + 1) * cells));
        const auto nodeBoard = static_cast<std::uint32_t>(boardCount++);
        std::uint8_t* tilesAt = &boards[nodeBoard * cells];
        if (node.parent == UINT32_MAX) {
            std::copy(board.tileAt.begin(), board.tileAt.begin() + m_cells, tilesAt);
        } else {
            std::copy(&boards[node.board * cells], &boards[node.board * cells] + cells, tilesAt);
            const int before = m_neighbours[static_cast<size_t>(node.blank * kStepCount +
                                                                oppositeStep(node.step))];
            tilesAt[before] = tilesAt[node.blank];
            tilesAt[node.blank] = static_cast<std::uint8_t>(blankTile);
        }
        for (int step = 0; step < kStepCount; ++step) {
            if (node.parent != UINT32_MAX && step == oppositeStep(node.step)) continue;
            const int from = node.blank;
            const int to = m_neighbours[static_cast<size_t>(from * kStepCount + step)];
            if (to < 0 || !open[static_cast<size_t>(to)]) continue;
            const int tile = tilesAt[to];
            const std::uint64_t hash = node.hash ^
                                       m_keys[static_cast<size_t>(tile * m_cells + to)] ^
                                       m_keys[static_cast<size_t>(tile * m_cells + from)] ^
                                       m_keys[static_cast<size_t>(blankTile * m_cells + from)] ^
                                       m_keys[static_cast<size_t>(blankTile * m_cells + to)];
            const auto g = static_cast<std::uint16_t>(node.g + 1);
            if (!m_seen.improve(hash, g)) continue;
            const auto childId = static_cast<std::uint32_t>(pool.size());
            // Filled in place: a node built aside and copied in stalls on its partial writes.
            WideNode& child = pool.emplace_back(node);
            child.parent = id;
            child.g = g;
            child.step = static_cast<std::uint8_t>(step);
            child.blank = static_cast<std::uint8_t>(to);
            child.board = nodeBoard;
            child.hash = hash;
            const int r = role[static_cast<size_t>(tile)];
            if (r >= 0)
                child.at[static_cast<size_t>(r)] = static_cast<std::uint8_t>(from);
            else
                child.others += distance(tile, from) - distance(tile, to);
            lowest = std::min(lowest, push(childId, score(child)));
        }
    }

    std::vector<std::uint8_t> path;
    for (std::uint32_t id = goal; pool[id].parent != UINT32_MAX; id = pool[id].parent)
        path.push_back(pool[id].step);
    std::reverse(path.begin(), path.end());
    for (std::uint8_t step : path) {
        board.step(step);
        steps.push_back(step);
    }
    return true;
}

}  // namespace game
