// The tables' bound read whole for one position: never above the optimum, never below the
// Manhattan distance, of the optimum's parity, and the exact distance where the tables are exact.
#include <gtest/gtest.h>

#include "SolverSupport.h"
#include "solver/OptimalSearch.h"
#include "solver/TableBound.h"

using namespace game;

namespace {

using solvertest::builtTables;
using solvertest::dealtBoard;

TEST(TableBound, BoundsTheOptimumFromBelowOnEveryTabledShape) {
    // 3 x 3 has one table of every tile: its bound is the optimum itself. The others are solved
    // transposed where the tables are stored for the wider shape.
    const struct {
        int rows, columns;
        bool exact;
    } shapes[] = {{3, 3, true}, {3, 4, false}, {3, 5, false}, {4, 4, false}};
    for (const auto& shape : shapes) {
        const PatternTableSet* set = builtTables().forShape(shape.rows, shape.columns);
        ASSERT_NE(set, nullptr);
        int above = 0;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << shape.rows << " x " << shape.columns << " seed " << seed);
            const SlidingBoard board = dealtBoard(shape.rows, shape.columns, seed);
            const int bound = tableBound(*set, board);
            SearchLimits limits;
            limits.moves = builtTables().moveAutomaton();
            const SearchOutcome optimum = searchOptimal(board, set, limits);
            ASSERT_EQ(optimum.status, SearchStatus::Solved);
            const int length = static_cast<int>(optimum.steps.size());
            EXPECT_LE(bound, length);
            EXPECT_GE(bound, manhattanDistance(board));
            EXPECT_EQ((length - bound) % 2, 0);
            if (shape.exact) {
                EXPECT_EQ(bound, length);
            }
            above += bound > manhattanDistance(board) ? 1 : 0;
        }
        EXPECT_GT(above, 0);
    }
}

}  // namespace
