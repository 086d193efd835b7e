#pragma once
// Two simple solvers the benchmark sets ours against: a plain IDA* with Manhattan distance (with a
// node cap, past which it gives up), and a greedy row-by-row solver that walks one tile at a time.
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/SlidingBoard.h"

namespace solverbench {

struct BaselineAnswer {
    std::optional<std::vector<std::uint8_t>> steps;  // nothing when it gave up
    std::uint64_t nodes = 0;
};

BaselineAnswer manhattanIda(const game::SlidingBoard& board, std::uint64_t nodeCap);
BaselineAnswer greedyRows(const game::SlidingBoard& board);

}  // namespace solverbench
