#pragma once
// The deal: tiles 0..n-2 in turn, each into a free cell that the generator picks, the last cell's
// tile left out as the blank.
#include "game/Arrangement.h"
#include "game/DealRandom.h"

namespace game {

// A free cell of the arrangement: two draws, the second picks where a row-major search starts,
// wrapping round. Nothing when every cell holds a tile.
std::optional<int> drawFreeCell(const Arrangement& arrangement, DealRandom& random);

// Deals a board of the given size. Solvable-only deals again, whole, until one passes the parity
// test; the draws go on from where the failed deal left them.
Arrangement dealTiles(int rows, int columns, bool solvableOnly, DealRandom& random);

}  // namespace game
