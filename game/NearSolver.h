#pragma once
// The near-optimal solver for boards of any size up to 10 x 10: it solves the board down region by
// region, a row or a column of the remaining region at a time, placing its tiles in groups of up to
// four with small best-first searches (the last two of a line together, so that the classic trap
// of the line's end is searched through), finishes the last block optimally, and drops every
// stretch of moves that returns to a position already passed.
#include <cstdint>
#include <vector>

#include "game/CancelToken.h"
#include "game/PatternTables.h"
#include "game/SlidingBoard.h"

namespace game {

struct NearOutcome {
    bool cancelled = false;
    std::vector<std::uint8_t> steps;  // blank steps
    std::uint64_t nodes = 0;
    bool tablesUsed = false;
};

// The board must be solvable, with at least two rows and two columns. finishNodes bounds the
// optimal search of a finishing block of more than 12 cells.
NearOutcome solveNear(const SlidingBoard& board, const PatternTables* tables,
                      const CancelToken* cancel, std::uint64_t finishNodes);

// Drops every stretch of moves that comes back to a position already passed through.
std::vector<std::uint8_t> shortenPath(const SlidingBoard& start,
                                      const std::vector<std::uint8_t>& steps);

}  // namespace game
