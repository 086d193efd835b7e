#pragma once
// Shortens a solution where it wanders: every stretch of a few dozen moves is searched again for a
// shorter way between the two positions it joins (IDA* on the tiles' distances to their cells at
// the stretch's end), and a shorter way found replaces it. Searches past their node budgets are
// given up, so the cost is bounded and the answer never longer than the one given.
#include <cstdint>
#include <vector>

#include "solver/CancelToken.h"
#include "solver/MoveAutomaton.h"
#include "solver/SlidingBoard.h"

namespace game {

struct PolishBudgets {
    int window = 0;                  // moves in a stretch searched again; under 2: none
    std::uint64_t windowNodes = 0;   // nodes one stretch's search may make
    std::uint64_t nodesPerMove = 0;  // nodes the whole pass may make, per move of the path
};

struct PolishOutcome {
    std::vector<std::uint8_t> steps;  // blank steps; the ones given when cancelled
    std::uint64_t nodes = 0;
    bool cancelled = false;
};

// The steps must be legal from start; the answer's steps end on the same position as theirs.
PolishOutcome polishPath(const SlidingBoard& start, const std::vector<std::uint8_t>& steps,
                         const MoveAutomaton* moves, const CancelToken* cancel,
                         const PolishBudgets& budgets);

}  // namespace game
