// The grid: allocation, lookups, the blank, completion and the geometry of the tiles.
#include "BoardFixture.h"

namespace boardtest {
namespace {

using GridTest = BoardTest;

TEST_F(GridTest, AllocatedGridIsEmptyAndRowMajor) {
    board.m_rows = 5;
    board.m_columns = 4;
    EXPECT_FALSE(board.HasGrid());
    board.AllocateGrid();
    ASSERT_TRUE(board.HasGrid());
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            const PicCell* cell = board.CellAt(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell, board.CellAt(r * 4 + c));
            EXPECT_EQ(cell->position, r * 4 + c);
            EXPECT_EQ(cell->tileNumber, -1);
            EXPECT_FALSE(cell->hBitmap);
        }
    }
    EXPECT_EQ(board.FindBlank(), board.CellAt(0, 0));
}

TEST_F(GridTest, LookupsOutsideTheGridYieldNoCell) {
    board.m_rows = 4;
    board.m_columns = 3;
    board.AllocateGrid();
    EXPECT_EQ(board.CellAt(-1), nullptr);
    EXPECT_EQ(board.CellAt(12), nullptr);
    EXPECT_EQ(board.CellAt(4, 0), nullptr);
    EXPECT_EQ(board.CellAt(0, 3), nullptr);
    EXPECT_EQ(board.CellAt(-1, 0), nullptr);
    EXPECT_EQ(board.CellAt(0, -1), nullptr);
    EXPECT_EQ(board.CellAt(3, 2), board.CellAt(11));
}

TEST_F(GridTest, FreeGridReleasesTheTileBitmaps) {
    DealPicture(PatternImage(240, 320), 4, 3);
    // A second reference to a tile's pixels is the only one left once the grid lets go.
    PicCell* tile = board.CellAt(0)->hBitmap ? board.CellAt(0) : board.CellAt(1);
    const QImage shared = *tile->hBitmap;
    EXPECT_FALSE(shared.isDetached());
    board.FreeGrid();
    EXPECT_FALSE(board.HasGrid());
    EXPECT_TRUE(shared.isDetached());
    EXPECT_EQ(board.FindBlank(), nullptr);
    EXPECT_EQ(board.CellAt(0), nullptr);
}

TEST_F(GridTest, CompletionNeedsARunningGameAndEveryTileHome) {
    board.m_rows = 4;
    board.m_columns = 3;
    EXPECT_FALSE(board.IsComplete());  // no grid
    std::vector<int> solved = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
    Arrange(solved);
    EXPECT_FALSE(board.IsComplete());
    flags.GameRunning = true;
    EXPECT_TRUE(board.IsComplete());
    std::vector<int> swapped = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
    Arrange(swapped);
    EXPECT_FALSE(board.IsComplete());
    std::vector<int> blankMoved = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10};
    Arrange(blankMoved);
    EXPECT_FALSE(board.IsComplete());
}

struct Geometry {
    int rows, columns, tileWidth, tileHeight;
};

class GridGeometryTest : public BoardTest, public ::testing::WithParamInterface<Geometry> {};

TEST_P(GridGeometryTest, TilesHaveTheBoardDividedSize) {
    const Geometry g = GetParam();
    DealPicture(PatternImage(240, 320), g.rows, g.columns);
    EXPECT_EQ(board.CellCount(), g.rows * g.columns);
    EXPECT_EQ(board.m_tileWidth, g.tileWidth);
    EXPECT_EQ(board.m_tileHeight, g.tileHeight);
    for (int i = 0; i < board.CellCount(); ++i) {
        const PicCell* cell = board.CellAt(i);
        if (cell->hBitmap) {
            EXPECT_EQ(cell->hBitmap->size(), QSize(g.tileWidth, g.tileHeight));
            EXPECT_EQ(cell->hBitmap->format(), QImage::Format_RGB32);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridGeometryTest,
                         ::testing::Values(Geometry{4, 3, 80, 80}, Geometry{10, 8, 30, 32},
                                           Geometry{3, 3, 80, 106}, Geometry{4, 7, 34, 80},
                                           Geometry{9, 5, 48, 35}));

}  // namespace
}  // namespace boardtest
