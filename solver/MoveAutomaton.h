#pragma once
// Move strings a search never needs to play, and the automaton that spots them as it goes. A
// string is redundant when another string moves the same tiles to the same cells, is shorter (or as
// long and earlier in U D L R order) and keeps the blank within the rectangle the first one visits,
// so that it can be played wherever the first can. The shortest path to any position, taking the
// earliest in that order among equals, then contains no redundant string: a search may drop every
// move that completes one and still reach every position at its distance.
#include <cstdint>
#include <optional>
#include <vector>

namespace game {

struct RedundantMoves {
    std::vector<std::uint8_t> steps;       // blank steps
    std::vector<std::uint8_t> equivalent;  // the string that does the same, and wins
};

class MoveAutomaton {
public:
    // Nothing when a pair is not what it claims: a wrong pair could hide the shortest solution.
    static std::optional<MoveAutomaton> fromPairs(const std::vector<RedundantMoves>& pairs);

    static constexpr int kStart = 0;
    // The state after a step, or -1 when the step completes a redundant string.
    int next(int state, int step) const { return m_next[static_cast<size_t>(state) * 4 + step]; }
    std::size_t memoryBytes() const { return m_next.size() * sizeof(std::int32_t); }

private:
    std::vector<std::int32_t> m_next;
};

// The longest string the check below accepts.
inline constexpr int kMaxRedundantLength = 16;

// Whether a pair holds: equivalent wins over steps in length, then U D L R order, and both move the
// same tiles to the same cells of an unbounded board while equivalent keeps the blank within the
// rectangle that steps visits.
bool redundancyHolds(const RedundantMoves& pair);

}  // namespace game
