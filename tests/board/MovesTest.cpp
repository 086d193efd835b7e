// The move rule on the default 4 x 3 board, and what a move does to the tiles and the board.
#include "BoardFixture.h"

namespace boardtest {
namespace {

struct MoveCase {
    int blankRow, blankColumn;
    int row, column;
    MoveDir expected;
};

class MoveTest : public BoardTest, public ::testing::WithParamInterface<MoveCase> {};

QImage CellImage(const QImage& boardImage, int row, int column) {
    return boardImage.copy(column * 80, row * 80, 80, 80);
}

TEST_P(MoveTest, BlankNeighbourAndMove) {
    const MoveCase m = GetParam();
    DealPicture(PatternImage(240, 320), 4, 3);
    // The solved board with the blank exchanged to where the case wants it.
    std::vector<int> sequence = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
    std::swap(sequence[static_cast<size_t>(m.blankRow * 3 + m.blankColumn)], sequence[11]);
    Arrange(sequence);
    board.RenderBoard();

    PicCell* blank = board.CellAt(m.blankRow, m.blankColumn);
    PicCell* cell = board.CellAt(m.row, m.column);
    MoveDir dir = DirUp;
    PicCell* found = board.FindBlankNeighbour(m.row, m.column, dir);
    EXPECT_EQ(dir, m.expected);
    EXPECT_EQ(found, m.expected == DirNone ? nullptr : blank);

    const QImage before = surfaces.board.bitmap.copy();
    const qint64 boardKey = surfaces.board.bitmap.cacheKey();
    const platform::Bitmap* tile = cell->hBitmap.get();
    const uchar* pixels = tile ? tile->constBits() : nullptr;
    const int number = cell->tileNumber;

    const bool moved = board.MoveTile(m.row, m.column);
    EXPECT_EQ(moved, m.expected != DirNone);
    if (!moved) {
        EXPECT_EQ(Sequence(), sequence);
        EXPECT_EQ(surfaces.board.bitmap.cacheKey(), boardKey) << "a refused move redrew";
        return;
    }
    // The very bitmap object, with its pixel buffer, now belongs to the old blank.
    EXPECT_EQ(blank->hBitmap.get(), tile);
    EXPECT_EQ(blank->hBitmap->constBits(), pixels);
    EXPECT_EQ(blank->tileNumber, number);
    EXPECT_EQ(cell->hBitmap, nullptr);
    EXPECT_EQ(cell->tileNumber, -1);
    EXPECT_EQ(blank->position, m.blankRow * 3 + m.blankColumn);
    EXPECT_EQ(cell->position, m.row * 3 + m.column);
    EXPECT_EQ(board.FindBlank(), cell);

    const QImage& after = surfaces.board.bitmap;
    EXPECT_EQ(CellImage(after, m.blankRow, m.blankColumn), CellImage(before, m.row, m.column));
    QImage black(80, 80, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(CellImage(after, m.row, m.column), black);
}

INSTANTIATE_TEST_SUITE_P(
    Default4x3, MoveTest,
    ::testing::Values(
        // Blank at its home in the bottom-right corner.
        MoveCase{3, 2, 3, 1, DirRight}, MoveCase{3, 2, 2, 2, DirDown},
        MoveCase{3, 2, 3, 0, DirNone}, MoveCase{3, 2, 3, 2, DirNone},
        // Blank in the middle: all four sides, itself, and cells not next to it.
        MoveCase{1, 1, 1, 0, DirRight}, MoveCase{1, 1, 0, 1, DirDown},
        MoveCase{1, 1, 1, 2, DirLeft}, MoveCase{1, 1, 2, 1, DirUp}, MoveCase{1, 1, 1, 1, DirNone},
        MoveCase{1, 1, 0, 0, DirNone}, MoveCase{1, 1, 2, 2, DirNone},
        // The corner cell looks right and down only.
        MoveCase{0, 1, 0, 0, DirRight}, MoveCase{1, 0, 0, 0, DirDown},
        // The end of a row and the start of the next are not neighbours.
        MoveCase{2, 0, 1, 2, DirNone}, MoveCase{1, 2, 2, 0, DirNone}));

}  // namespace
}  // namespace boardtest
