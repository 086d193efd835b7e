// The deal, the random free cell and the parity test.
#include <algorithm>
#include <random>
#include <set>

#include "BoardFixture.h"
#include "platform/Random.h"

namespace boardtest {
namespace {

std::vector<int> Solved(int n) {
    std::vector<int> sequence;
    for (int k = 0; k + 1 < n; ++k) {
        sequence.push_back(k);
    }
    sequence.push_back(-1);
    return sequence;
}

struct ParityCase {
    const char* name;
    int rows, columns;
    std::vector<int> sequence;  // empty: the solved arrangement
    ParityInfo expected;
    bool passes;
};

class ParityTest : public BoardTest, public ::testing::WithParamInterface<ParityCase> {};

TEST_P(ParityTest, FiguresAndVerdict) {
    const ParityCase& p = GetParam();
    board.m_rows = p.rows;
    board.m_columns = p.columns;
    Arrange(p.sequence.empty() ? Solved(p.rows * p.columns) : p.sequence);
    ParityInfo info;
    EXPECT_EQ(board.CheckSolvable(&info), p.passes);
    EXPECT_EQ(board.CheckSolvable(nullptr), p.passes);
    EXPECT_EQ(info.inversions, p.expected.inversions);
    EXPECT_EQ(info.blankRow, p.expected.blankRow);
    EXPECT_EQ(info.blankColumn, p.expected.blankColumn);
    EXPECT_EQ(info.currentTotal, p.expected.currentTotal);
    EXPECT_EQ(info.targetTotal, p.expected.targetTotal);
}

std::vector<int> Descending80() {
    std::vector<int> sequence;
    for (int k = 78; k >= 0; --k) {
        sequence.push_back(k);
    }
    sequence.push_back(-1);
    return sequence;
}

std::vector<int> BlankFirst12() {
    std::vector<int> sequence = {-1};
    for (int k = 0; k < 11; ++k) {
        sequence.push_back(k);
    }
    return sequence;
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, ParityTest,
    ::testing::Values(
        ParityCase{"Solved4x3", 4, 3, {}, {11, 4, 3, 18, 18}, true},
        ParityCase{
            "Swapped4x3", 4, 3, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}, {12, 4, 3, 19, 18}, false},
        ParityCase{"TenMovedRight4x3",
                   4,
                   3,
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10},
                   {10, 4, 2, 16, 18},
                   true},
        ParityCase{"BlankFirst4x3", 4, 3, BlankFirst12(), {0, 1, 1, 2, 18}, true},
        ParityCase{"Solved3x3", 3, 3, {}, {8, 3, 3, 14, 14}, true},
        ParityCase{"Solved6x4", 6, 4, {}, {23, 6, 4, 33, 33}, true},
        ParityCase{"Solved8x6", 8, 6, {}, {47, 8, 6, 61, 61}, true},
        ParityCase{"Solved10x8", 10, 8, {}, {79, 10, 8, 97, 97}, true},
        ParityCase{"Descending10x8", 10, 8, Descending80(), {3160, 10, 8, 3178, 97}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Finds a seed whose second draw (of two) falls on the given index of n cells.
unsigned SeedLandingOn(int index, int n) {
    for (unsigned seed = 1;; ++seed) {
        platform::SeedRandom(seed);
        const int first = platform::RandomNext();
        const int second = platform::RandomNext();
        if (second % n == index && first % n != index) {
            return seed;
        }
    }
}

using FreeCellTest = BoardTest;

TEST_F(FreeCellTest, SearchStartsAtTheSecondDrawAndWrapsAround) {
    board.m_rows = 4;
    board.m_columns = 3;
    struct Case {
        int start;
        std::vector<int> taken;
        int expected;
    };
    const std::vector<Case> cases = {
        {5, {}, 5},                 // the second draw picks the cell, not the first
        {5, {5, 6}, 7},             // taken cells are passed over in row-major order
        {11, {}, 11},               // the last cell itself
        {11, {11}, 0},              // from the last cell on to the first
        {9, {9, 10, 11, 0, 1}, 2},  // and on past the wrap
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        board.AllocateGrid();
        for (int index : c.taken) {
            board.CellAt(index)->hBitmap =
                std::make_unique<platform::Bitmap>(platform::CreateBitmap(1, 1));
        }
        platform::SeedRandom(SeedLandingOn(c.start, 12));
        EXPECT_EQ(board.RandomFreeCell(), board.CellAt(c.expected));
    }
}

TEST_F(FreeCellTest, FullGridYieldsNoCell) {
    board.m_rows = 3;
    board.m_columns = 3;
    Arrange({0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(board.RandomFreeCell(), nullptr);
}

using DealTest = BoardTest;

TEST_F(DealTest, EveryDealHasOneBlankAndEachTileOnce) {
    const QString path = WriteImage(QStringLiteral("p.bmp"), PatternImage(240, 320), "bmp");
    ASSERT_TRUE(board.LoadPicture(path));
    for (int rows = 3; rows <= 10; ++rows) {
        for (int columns = 3; columns <= 8; ++columns) {
            for (unsigned seed : {1u, 4242u, 987654u}) {
                SCOPED_TRACE(testing::Message() << rows << "x" << columns << " seed " << seed);
                const int n = rows * columns;
                // What the generator gives after two draws for each of the n - 1 tiles.
                platform::SeedRandom(seed);
                for (int i = 0; i < 2 * (n - 1); ++i) {
                    platform::RandomNext();
                }
                const int next = platform::RandomNext();

                board.FreeGrid();
                board.m_rows = rows;
                board.m_columns = columns;
                platform::SeedRandom(seed);
                board.BuildBoard(false);
                EXPECT_EQ(platform::RandomNext(), next);

                std::multiset<int> numbers;
                int blanks = 0;
                for (int i = 0; i < n; ++i) {
                    const PicCell* cell = board.CellAt(i);
                    ASSERT_NE(cell, nullptr);
                    EXPECT_EQ(cell->position, i);
                    EXPECT_EQ(cell->hBitmap == nullptr, cell->tileNumber == -1);
                    if (cell->tileNumber == -1) {
                        ++blanks;
                        EXPECT_EQ(board.FindBlank(), cell);
                    } else {
                        numbers.insert(cell->tileNumber);
                    }
                }
                EXPECT_EQ(blanks, 1);
                std::multiset<int> expected;
                for (int k = 0; k < n - 1; ++k) {
                    expected.insert(k);
                }
                EXPECT_EQ(numbers, expected);
            }
        }
    }
}

TEST_F(DealTest, SolvableOnlyRepeatsTheWholeDealUntilItPasses) {
    const QString path = WriteImage(QStringLiteral("p.bmp"), PatternImage(240, 320), "bmp");
    ASSERT_TRUE(board.LoadPicture(path));
    int repeatedDeals = 0;
    for (int rows = 3; rows <= 10; ++rows) {
        for (int columns = 3; columns <= 8; ++columns) {
            for (unsigned seed : {7u, 31337u, 2024u, 5u}) {
                SCOPED_TRACE(testing::Message() << rows << "x" << columns << " seed " << seed);
                board.m_rows = rows;
                board.m_columns = columns;
                // Plain deals one after another until one passes: the solvable-only deal must
                // end on that same arrangement, as it draws in the same order.
                platform::SeedRandom(seed);
                std::vector<int> firstSolvable;
                for (int tries = 1;; ++tries) {
                    board.FreeGrid();
                    board.BuildBoard(false);
                    if (board.CheckSolvable(nullptr)) {
                        firstSolvable = Sequence();
                        repeatedDeals += tries > 1;
                        break;
                    }
                }
                board.FreeGrid();
                platform::SeedRandom(seed);
                board.BuildBoard(true);
                EXPECT_TRUE(board.CheckSolvable(nullptr));
                EXPECT_EQ(Sequence(), firstSolvable);
            }
        }
    }
    // Some seeds must have dealt an unsolvable board first, or the above proves little.
    EXPECT_GT(repeatedDeals, 10);
}

TEST_F(DealTest, MovesKeepTheVerdict) {
    const QString path = WriteImage(QStringLiteral("p.bmp"), PatternImage(240, 320), "bmp");
    ASSERT_TRUE(board.LoadPicture(path));
    for (auto [rows, columns] : {std::pair{4, 3}, std::pair{3, 8}, std::pair{10, 8}}) {
        for (unsigned seed : {3u, 11u}) {
            board.FreeGrid();
            board.m_rows = rows;
            board.m_columns = columns;
            platform::SeedRandom(seed);
            board.BuildBoard(false);
            const bool verdict = board.CheckSolvable(nullptr);
            std::minstd_rand walk(seed);
            for (int step = 0; step < 200; ++step) {
                static constexpr int kDr[] = {1, 0, -1, 0};
                static constexpr int kDc[] = {0, 1, 0, -1};
                const auto d = walk() % 4;
                const int blank = board.FindBlank()->position;
                const int r = blank / columns + kDr[d];
                const int c = blank % columns + kDc[d];
                if (board.CellAt(r, c)) {
                    EXPECT_TRUE(board.MoveTile(r, c));
                }
                ASSERT_EQ(board.CheckSolvable(nullptr), verdict) << "step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace boardtest
