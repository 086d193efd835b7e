// An arrangement: cells and lookups, the blank, which neighbour a cell is, sliding, completion.
#include <gtest/gtest.h>

#include "game/Arrangement.h"

using namespace game;

namespace {

Arrangement Solved(int rows, int columns) {
    std::vector<int> tiles;
    for (int k = 0; k + 1 < rows * columns; ++k) tiles.push_back(k);
    tiles.push_back(kBlank);
    return Arrangement::fromTiles(rows, columns, tiles);
}

TEST(Arrangement, NewGridIsEmptyAndRowMajor) {
    const Arrangement a(5, 4);
    EXPECT_EQ(a.cellCount(), 20);
    EXPECT_FALSE(a.empty());
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_TRUE(a.contains(r, c));
            EXPECT_EQ(a.tileAt(r, c), kBlank);
        }
    }
    EXPECT_EQ(a.blankIndex(), 0);
    EXPECT_TRUE(Arrangement().empty());
    EXPECT_EQ(Arrangement().blankIndex(), std::nullopt);
}

TEST(Arrangement, LookupsOutsideTheGridYieldTheBlank) {
    const Arrangement a = Solved(4, 3);
    EXPECT_EQ(a.tileAt(-1), kBlank);
    EXPECT_EQ(a.tileAt(12), kBlank);
    EXPECT_EQ(a.tileAt(4, 0), kBlank);
    EXPECT_EQ(a.tileAt(0, 3), kBlank);
    EXPECT_EQ(a.tileAt(-1, 0), kBlank);
    EXPECT_EQ(a.tileAt(0, -1), kBlank);
    EXPECT_FALSE(a.contains(0, 3));
    EXPECT_EQ(a.tileAt(3, 1), a.tileAt(10));
    EXPECT_EQ(a.tileAt(3, 1), 10);
    // A tile list of the wrong length leaves the grid empty rather than misread.
    EXPECT_EQ(Arrangement::fromTiles(2, 2, {0, 1, 2}), Arrangement(2, 2));
}

TEST(Arrangement, CopiesAreIndependentValues) {
    Arrangement a = Solved(4, 3);
    const Arrangement copy = a;
    ASSERT_TRUE(a.slide(3, 1));
    EXPECT_NE(a, copy);
    EXPECT_EQ(copy, Solved(4, 3));
}

TEST(Arrangement, TilesHomeLeavesTheLastCellUnexamined) {
    const struct {
        const char* name;
        std::vector<int> tiles;
        bool home;
    } cases[] = {
        {"solved", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}, true},
        {"swapped", {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}, false},
        {"blank moved left", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10}, false},
        // Not a position a game reaches, but the rule as the game applies it.
        {"last cell not looked at", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Arrangement::fromTiles(4, 3, c.tiles).tilesHome(), c.home) << c.name;
    }
    EXPECT_FALSE(Arrangement().tilesHome());
}

struct MoveCase {
    int blankRow, blankColumn;
    int row, column;
    Direction expected;
};

class SlideTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(SlideTest, BlankNeighbourAndSlide) {
    const MoveCase m = GetParam();
    // The solved board with the blank exchanged to where the case wants it.
    std::vector<int> tiles = Solved(4, 3).tiles();
    std::swap(tiles[static_cast<size_t>(m.blankRow * 3 + m.blankColumn)], tiles[11]);
    Arrangement a = Arrangement::fromTiles(4, 3, tiles);
    EXPECT_EQ(a.blankDirection(m.row, m.column), m.expected);

    const int tile = a.tileAt(m.row, m.column);
    const bool moved = a.slide(m.row, m.column);
    EXPECT_EQ(moved, m.expected != Direction::None);
    if (!moved) {
        EXPECT_EQ(a.tiles(), tiles);
        return;
    }
    EXPECT_EQ(a.tileAt(m.blankRow, m.blankColumn), tile);
    EXPECT_EQ(a.tileAt(m.row, m.column), kBlank);
    EXPECT_EQ(a.blankIndex(), m.row * 3 + m.column);
}

INSTANTIATE_TEST_SUITE_P(
    Default4x3, SlideTest,
    ::testing::Values(
        // Blank at its home in the bottom-right corner.
        MoveCase{3, 2, 3, 1, Direction::Right}, MoveCase{3, 2, 2, 2, Direction::Down},
        MoveCase{3, 2, 3, 0, Direction::None}, MoveCase{3, 2, 3, 2, Direction::None},
        // Blank in the middle: all four sides, itself, and cells not next to it.
        MoveCase{1, 1, 1, 0, Direction::Right}, MoveCase{1, 1, 0, 1, Direction::Down},
        MoveCase{1, 1, 1, 2, Direction::Left}, MoveCase{1, 1, 2, 1, Direction::Up},
        MoveCase{1, 1, 1, 1, Direction::None}, MoveCase{1, 1, 0, 0, Direction::None},
        MoveCase{1, 1, 2, 2, Direction::None},
        // The corner cell looks right and down only.
        MoveCase{0, 1, 0, 0, Direction::Right}, MoveCase{1, 0, 0, 0, Direction::Down},
        // The end of a row and the start of the next are not neighbours.
        MoveCase{2, 0, 1, 2, Direction::None}, MoveCase{1, 2, 2, 0, Direction::None},
        // Cells off the grid have no neighbour.
        MoveCase{0, 0, -1, 0, Direction::None}, MoveCase{3, 2, 4, 2, Direction::None}));

}  // namespace
