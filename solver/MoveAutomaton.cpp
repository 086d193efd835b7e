#include "solver/MoveAutomaton.h"

#include <algorithm>
#include <array>

#include "solver/SlidingBoard.h"

namespace game {

namespace {

constexpr int kSide = 2 * kMaxRedundantLength + 1;

struct Played {
    std::array<std::uint16_t, kSide * kSide> cells{};  // where each cell's tile started
    int row = 0, column = 0;                           // the blank
    int top = 0, bottom = 0, left = 0, right = 0;      // the rectangle the blank visited
};

// Plays blank steps from the middle of a board large enough that they never reach its edge.
std::optional<Played> play(const std::vector<std::uint8_t>& steps) {
    if (steps.size() > static_cast<size_t>(kMaxRedundantLength)) return std::nullopt;
    Played p;
    for (int cell = 0; cell < kSide * kSide; ++cell)
        p.cells[static_cast<size_t>(cell)] = static_cast<std::uint16_t>(cell);
    p.row = p.column = p.top = p.bottom = p.left = p.right = kMaxRedundantLength;
    constexpr int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
    for (std::uint8_t step : steps) {
        if (step >= kStepCount) return std::nullopt;
        const int row = p.row + dr[step], column = p.column + dc[step];
        std::swap(p.cells[static_cast<size_t>(p.row * kSide + p.column)],
                  p.cells[static_cast<size_t>(row * kSide + column)]);
        p.row = row;
        p.column = column;
        p.top = std::min(p.top, row);
        p.bottom = std::max(p.bottom, row);
        p.left = std::min(p.left, column);
        p.right = std::max(p.right, column);
    }
    return p;
}

}  // namespace

bool redundancyHolds(const RedundantMoves& pair) {
    const auto& [steps, equivalent] = pair;
    const bool wins = equivalent.size() < steps.size() ||
                      (equivalent.size() == steps.size() &&
                       std::lexicographical_compare(equivalent.begin(), equivalent.end(),
                                                    steps.begin(), steps.end()));
    if (steps.empty() || !wins) return false;
    const std::optional<Played> a = play(steps), b = play(equivalent);
    return a && b && a->cells == b->cells && a->row == b->row && a->column == b->column &&
           b->top >= a->top && b->bottom <= a->bottom && b->left >= a->left && b->right <= a->right;
}

std::optional<MoveAutomaton> MoveAutomaton::fromPairs(const std::vector<RedundantMoves>& pairs) {
    // A trie of the redundant strings, then the failure links that make it an automaton that
    // reads a path move by move and knows whether a redundant string has just ended.
    std::vector<std::array<std::int32_t, 4>> child(1, {-1, -1, -1, -1});
    std::vector<bool> ends(1, false);
    for (const RedundantMoves& pair : pairs) {
        if (!redundancyHolds(pair)) return std::nullopt;
        size_t node = 0;
        for (std::uint8_t step : pair.steps) {
            if (child[node][step] < 0) {
                child[node][step] = static_cast<std::int32_t>(child.size());
                child.push_back({-1, -1, -1, -1});
                ends.push_back(false);
            }
            node = static_cast<size_t>(child[node][step]);
        }
        ends[node] = true;
    }
    MoveAutomaton automaton;
    automaton.m_next.assign(child.size() * 4, 0);
    std::vector<std::int32_t> fail(child.size(), 0);
    std::vector<size_t> queue{0};
    for (size_t head = 0; head < queue.size(); ++head) {
        const size_t node = queue[head];
        if (node != 0 && ends[static_cast<size_t>(fail[node])]) ends[node] = true;
        for (int step = 0; step < 4; ++step) {
            const std::int32_t to = child[node][static_cast<size_t>(step)];
            const std::int32_t viaFail =
                node == 0 ? 0 : automaton.m_next[static_cast<size_t>(fail[node]) * 4 + step];
            if (to >= 0) {
                fail[static_cast<size_t>(to)] = viaFail;
                queue.push_back(static_cast<size_t>(to));
            }
            automaton.m_next[node * 4 + static_cast<size_t>(step)] = to >= 0 ? to : viaFail;
        }
    }
    // Every node is queued after its failure node, so the ends have been passed along in full.
    for (std::int32_t& to : automaton.m_next) {
        if (ends[static_cast<size_t>(to)]) to = -1;
    }
    return automaton;
}

}  // namespace game
