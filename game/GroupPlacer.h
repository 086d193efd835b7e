#pragma once
// Brings one or two tiles home on part of a board by a best-first search over where those tiles
// and the blank are: the other tiles of the region only make way, so they are not part of the
// state. Its estimate adds each tile's exact cost alone (found by a breadth-first pass over the
// tile's and the blank's cells), which counts the blank's approach twice when both tiles are
// away: a near-optimal search, cheap enough to run some forty times on a large board.
#include <cstdint>
#include <vector>

#include "game/CancelToken.h"
#include "game/SlidingBoard.h"

namespace game {

class GroupPlacer {
public:
    GroupPlacer(int rows, int columns);

    // Moves the tiles (one or two) home with the blank going only over open cells, playing the
    // moves on the board and appending them to steps. False when cancelled.
    bool place(SlidingBoard& board, const std::vector<int>& tiles, const std::vector<bool>& open,
               std::vector<std::uint8_t>& steps, std::uint64_t& nodes, const CancelToken* cancel);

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
};

}  // namespace game
