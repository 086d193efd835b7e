#pragma once
// Finds the redundant move strings the searches skip (see solver/MoveAutomaton.h).
#include <vector>

#include "solver/MoveAutomaton.h"

namespace tablegen {

// Every string of blank steps up to maxLength that is redundant while none of its parts is, each
// with the string that wins over it. Strings are tried by length, then in U D L R order, on an
// unbounded board: one that ends with the same tiles in the same cells as a string tried before it,
// whose blank stayed within its own rectangle, is redundant.
std::vector<game::RedundantMoves> findRedundantMoves(int maxLength);

}  // namespace tablegen
