#pragma once
// Brings a group of tiles home on part of a board (the open cells) by best-first search. Each
// tile's exact cost alone, for every cell of it and of the blank, comes from a breadth-first pass;
// the estimate adds them, which counts the blank's approach more than once: near-optimal, and
// cheap enough to run some forty times on a large board.
#include <array>
#include <cstdint>
#include <vector>

#include "solver/CancelToken.h"
#include "solver/SeenPositions.h"
#include "solver/SlidingBoard.h"

namespace game {

class GroupPlacer {
public:
    GroupPlacer(int rows, int columns);

    // Moves one or two tiles home, searching only over where those tiles and the blank are (the
    // region's other tiles just make way), playing the moves on the board and appending them to
    // steps. False when cancelled.
    bool place(SlidingBoard& board, const std::vector<int>& tiles, const std::vector<bool>& open,
               std::vector<std::uint8_t>& steps, std::uint64_t& nodes, const CancelToken* cancel);

    // The same with every position of the region in the state, so that the search can also count
    // what its moves do to the region's other tiles: each step one of them comes nearer home saves
    // later moves. Estimate: twice the group's lone costs plus othersWeight times the others'
    // Manhattan distance, both against twice the moves made. False when the node budget runs out
    // (nothing is played then) or when cancelled.
    bool placeWithOthers(SlidingBoard& board, const std::vector<int>& tiles,
                         const std::vector<bool>& open, int othersWeight, std::uint64_t budget,
                         std::vector<std::uint8_t>& steps, std::uint64_t& nodes,
                         const CancelToken* cancel, bool& cancelled);

private:
    void computeAloneCost(int home, const std::vector<bool>& open,
                          std::vector<std::uint16_t>& cost);
    std::uint32_t stateId(int first, int second, int blank) const {
        return (static_cast<std::uint32_t>(first) * static_cast<std::uint32_t>(m_cells) +
                static_cast<std::uint32_t>(second)) *
                   static_cast<std::uint32_t>(m_cells) +
               static_cast<std::uint32_t>(blank);
    }

    int m_rows;
    int m_columns;
    int m_cells;
    std::vector<std::int8_t> m_neighbours;  // cell * 4 + step
    std::vector<std::uint16_t> m_costFirst;
    std::vector<std::uint16_t> m_costSecond;
    std::vector<std::uint32_t> m_stamp;
    std::vector<std::uint16_t> m_depth;
    std::vector<std::uint8_t> m_via;
    std::vector<std::vector<std::uint32_t>> m_buckets;
    std::uint32_t m_search = 0;
    std::vector<std::uint64_t> m_keys;  // Zobrist keys, tile * cells + cell

    struct WideNode {
        std::uint32_t parent;
        std::uint16_t g;
        std::uint8_t step;
        std::uint8_t blank;
        std::int32_t others;
        std::uint32_t board;  // where the tiles of the node it came from are, in m_boards
        std::uint64_t hash;
        std::array<std::uint8_t, 4> at;
    };
    std::vector<WideNode> m_pool;
    // Each expanded node's tiles, cell by cell; a node's own are made from its parent's when it is
    // expanded, so that the many never expanded cost none.
    std::vector<std::uint8_t> m_boards;
    SeenPositions m_seen;
    std::vector<std::vector<std::uint32_t>> m_wideBuckets;
};

}  // namespace game
