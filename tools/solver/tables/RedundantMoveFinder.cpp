#include "tools/solver/tables/RedundantMoveFinder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "solver/SlidingBoard.h"

namespace tablegen {

namespace {

constexpr int kDr[] = {-1, 1, 0, 0};
constexpr int kDc[] = {0, 0, -1, 1};

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// What a string did: its tiles' cells as a pair of hashes (of each tile and cell it ended on) and
// where the blank ended.
struct Effect {
    std::uint64_t first = 0, second = 0;
    int row = 0, column = 0;
    friend bool operator==(const Effect&, const Effect&) = default;
};

struct EffectHash {
    size_t operator()(const Effect& e) const {
        return static_cast<size_t>(
            e.first ^ mix(e.second + static_cast<std::uint64_t>(e.row * 64 + e.column)));
    }
};

struct Tried {
    std::vector<std::uint8_t> steps;
    int top, bottom, left, right;
};

class Finder {
public:
    explicit Finder(int maxLength) : m_maxLength(maxLength), m_side(2 * maxLength + 1) {
        m_cells.resize(static_cast<size_t>(m_side) * static_cast<size_t>(m_side));
        for (size_t cell = 0; cell < m_cells.size(); ++cell) m_cells[cell] = static_cast<int>(cell);
    }

    std::vector<game::RedundantMoves> run() {
        const int middle = m_side / 2;
        m_row = m_column = m_top = m_bottom = m_left = m_right = middle;
        m_effect.row = m_effect.column = middle;
        record();  // the empty string, which undoes a move and its reverse
        for (int length = 1; length <= m_maxLength; ++length) {
            // The automaton of the strings found so far keeps every string that holds one out.
            m_automaton = game::MoveAutomaton::fromPairs(m_found);
            extend(length, game::MoveAutomaton::kStart);
        }
        return m_found;
    }

private:
    std::uint64_t key(int tile, int cell, std::uint64_t salt) const {
        return mix((static_cast<std::uint64_t>(tile) * static_cast<std::uint64_t>(m_cells.size()) +
                    static_cast<std::uint64_t>(cell)) *
                       2 +
                   salt);
    }

    void record() {
        const auto it = m_tried.try_emplace(m_effect).first;
        for (const Tried& earlier : it->second) {
            if (earlier.top >= m_top && earlier.bottom <= m_bottom && earlier.left >= m_left &&
                earlier.right <= m_right) {
                game::RedundantMoves pair{m_steps, earlier.steps};
                // The hashes stand for the cells; the exact check keeps a collision out.
                if (game::redundancyHolds(pair)) m_found.push_back(std::move(pair));
                return;
            }
        }
        it->second.push_back({m_steps, m_top, m_bottom, m_left, m_right});
    }

    void extend(int remaining, int state) {
        if (remaining == 0) {
            record();
            return;
        }
        for (int step = 0; step < game::kStepCount; ++step) {
            const int next = m_automaton->next(state, step);
            if (next < 0) continue;
            const int row = m_row + kDr[step], column = m_column + kDc[step];
            const int from = m_row * m_side + m_column, to = row * m_side + column;
            const int tile = m_cells[static_cast<size_t>(to)];
            const int blank = m_cells[static_cast<size_t>(from)];
            const Effect saved = m_effect;
            const int top = m_top, bottom = m_bottom, left = m_left, right = m_right;
            for (std::uint64_t salt : {0ull, 1ull}) {
                std::uint64_t& hash = salt ? m_effect.second : m_effect.first;
                hash ^= key(tile, to, salt) ^ key(tile, from, salt) ^ key(blank, from, salt) ^
                        key(blank, to, salt);
            }
            m_effect.row = row;
            m_effect.column = column;
            std::swap(m_cells[static_cast<size_t>(from)], m_cells[static_cast<size_t>(to)]);
            m_row = row;
            m_column = column;
            m_top = std::min(m_top, row);
            m_bottom = std::max(m_bottom, row);
            m_left = std::min(m_left, column);
            m_right = std::max(m_right, column);
            m_steps.push_back(static_cast<std::uint8_t>(step));
            extend(remaining - 1, next);
            m_steps.pop_back();
            std::swap(m_cells[static_cast<size_t>(from)], m_cells[static_cast<size_t>(to)]);
            m_row = from / m_side;
            m_column = from % m_side;
            m_top = top;
            m_bottom = bottom;
            m_left = left;
            m_right = right;
            m_effect = saved;
        }
    }

    int m_maxLength;
    int m_side;
    std::vector<int> m_cells;
    int m_row = 0, m_column = 0, m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
    Effect m_effect;
    std::vector<std::uint8_t> m_steps;
    std::optional<game::MoveAutomaton> m_automaton;
    std::unordered_map<Effect, std::vector<Tried>, EffectHash> m_tried;
    std::vector<game::RedundantMoves> m_found;
};

}  // namespace

std::vector<game::RedundantMoves> findRedundantMoves(int maxLength) {
    return Finder(maxLength).run();
}

}  // namespace tablegen
