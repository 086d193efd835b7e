// The generator, the free cell of a deal, the deal itself and the parity test.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "game/Deal.h"

using namespace game;

namespace {

std::vector<int> Solved(int n) {
    std::vector<int> sequence;
    for (int k = 0; k + 1 < n; ++k) sequence.push_back(k);
    sequence.push_back(kBlank);
    return sequence;
}

TEST(DealRandom, FollowsTheClassicGeneratorFromItsSeed) {
    DealRandom random(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected) EXPECT_EQ(random.next(), value);

    random.seed(20240601u);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) first.push_back(random.next());
    random.seed(20240601u);
    int lowest = DealRandom::kMax, highest = 0;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.next();
        ASSERT_EQ(value, first[static_cast<size_t>(i)]) << "at " << i;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, DealRandom::kMax);
    EXPECT_GT(highest - lowest, DealRandom::kMax / 2);  // the whole range is in use
}

struct ParityCase {
    const char* name;
    int rows, columns;
    std::vector<int> sequence;  // empty: the solved arrangement
    ParityFigures expected;
};

class ParityTest : public ::testing::TestWithParam<ParityCase> {};

TEST_P(ParityTest, FiguresAndVerdict) {
    const ParityCase& p = GetParam();
    const Arrangement a = Arrangement::fromTiles(
        p.rows, p.columns, p.sequence.empty() ? Solved(p.rows * p.columns) : p.sequence);
    const ParityFigures f = a.parity();
    EXPECT_EQ(f.solvable, p.expected.solvable);
    EXPECT_EQ(f.inversions, p.expected.inversions);
    EXPECT_EQ(f.blankRow, p.expected.blankRow);
    EXPECT_EQ(f.blankColumn, p.expected.blankColumn);
    EXPECT_EQ(f.currentTotal, p.expected.currentTotal);
    EXPECT_EQ(f.targetTotal, p.expected.targetTotal);
}

std::vector<int> Descending80() {
    std::vector<int> sequence;
    for (int k = 78; k >= 0; --k) sequence.push_back(k);
    sequence.push_back(kBlank);
    return sequence;
}

std::vector<int> BlankFirst12() {
    std::vector<int> sequence = {kBlank};
    for (int k = 0; k < 11; ++k) sequence.push_back(k);
    return sequence;
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, ParityTest,
    ::testing::Values(
        ParityCase{"Solved4x3", 4, 3, {}, {11, 4, 3, 18, 18, true}},
        ParityCase{
            "Swapped4x3", 4, 3, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1}, {12, 4, 3, 19, 18, false}},
        ParityCase{"TenMovedRight4x3",
                   4,
                   3,
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10},
                   {10, 4, 2, 16, 18, true}},
        ParityCase{"BlankFirst4x3", 4, 3, BlankFirst12(), {0, 1, 1, 2, 18, true}},
        ParityCase{"Solved3x3", 3, 3, {}, {8, 3, 3, 14, 14, true}},
        ParityCase{"Solved6x4", 6, 4, {}, {23, 6, 4, 33, 33, true}},
        ParityCase{"Solved8x6", 8, 6, {}, {47, 8, 6, 61, 61, true}},
        ParityCase{"Solved10x8", 10, 8, {}, {79, 10, 8, 97, 97, true}},
        ParityCase{"Descending10x8", 10, 8, Descending80(), {3160, 10, 8, 3178, 97, false}},
        // No blank: no dealt board, which never passes.
        ParityCase{"NoBlank3x3", 3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 14, false}}),
    [](const auto& info) { return std::string(info.param.name); });

// Finds a seed whose second draw (of two) falls on the given index of n cells.
unsigned SeedLandingOn(int index, int n) {
    for (unsigned seed = 1;; ++seed) {
        DealRandom random(seed);
        const int first = random.next();
        const int second = random.next();
        if (second % n == index && first % n != index) return seed;
    }
}

TEST(DrawFreeCell, SearchStartsAtTheSecondDrawAndWrapsAround) {
    struct Case {
        int start;
        std::vector<int> taken;
        std::optional<int> expected;
    };
    const std::vector<Case> cases = {
        {5, {}, 5},                 // the second draw picks the cell, not the first
        {5, {5, 6}, 7},             // taken cells are passed over in row-major order
        {11, {}, 11},               // the last cell itself
        {11, {11}, 0},              // from the last cell on to the first
        {9, {9, 10, 11, 0, 1}, 2},  // and on past the wrap
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, std::nullopt},  // a full grid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Arrangement a(4, 3);
        for (int index : c.taken) a.setTile(index, 0);
        DealRandom random(SeedLandingOn(c.start, 12));
        EXPECT_EQ(drawFreeCell(a, random), c.expected);
    }
}

TEST(Deal, EveryDealHasOneBlankAndEachTileOnce) {
    for (int rows = 3; rows <= 10; ++rows) {
        for (int columns = 3; columns <= 8; ++columns) {
            for (unsigned seed : {1u, 4242u, 987654u}) {
                SCOPED_TRACE(testing::Message() << rows << "x" << columns << " seed " << seed);
                const int n = rows * columns;
                // What the generator gives after two draws for each of the n - 1 tiles.
                DealRandom expected(seed);
                for (int i = 0; i < 2 * (n - 1); ++i) expected.next();

                DealRandom random(seed);
                const Arrangement a = dealTiles(rows, columns, false, random);
                EXPECT_EQ(random.next(), expected.next());
                EXPECT_EQ(a.rows(), rows);
                EXPECT_EQ(a.columns(), columns);
                std::vector<int> tiles = a.tiles();
                EXPECT_EQ(std::count(tiles.begin(), tiles.end(), kBlank), 1);
                std::sort(tiles.begin(), tiles.end());
                std::vector<int> all = {kBlank};
                for (int k = 0; k < n - 1; ++k) all.push_back(k);
                EXPECT_EQ(tiles, all);
            }
        }
    }
}

TEST(Deal, SolvableOnlyRepeatsTheWholeDealUntilItPasses) {
    int repeatedDeals = 0;
    for (int rows = 3; rows <= 10; ++rows) {
        for (int columns = 3; columns <= 8; ++columns) {
            for (unsigned seed : {7u, 31337u, 2024u, 5u}) {
                SCOPED_TRACE(testing::Message() << rows << "x" << columns << " seed " << seed);
                // Plain deals one after another until one passes: the solvable-only deal must
                // end on that same arrangement, as it draws in the same order.
                DealRandom plain(seed);
                Arrangement firstSolvable;
                for (int tries = 1;; ++tries) {
                    firstSolvable = dealTiles(rows, columns, false, plain);
                    if (firstSolvable.parity().solvable) {
                        repeatedDeals += tries > 1;
                        break;
                    }
                }
                DealRandom random(seed);
                const Arrangement a = dealTiles(rows, columns, true, random);
                EXPECT_TRUE(a.parity().solvable);
                EXPECT_EQ(a, firstSolvable);
                EXPECT_EQ(random.next(), plain.next());
            }
        }
    }
    // Some seeds must have dealt an unsolvable board first, or the above proves little.
    EXPECT_GT(repeatedDeals, 10);
}

TEST(Deal, MovesKeepTheVerdict) {
    for (auto [rows, columns] : {std::pair{4, 3}, std::pair{3, 8}, std::pair{10, 8}}) {
        for (unsigned seed : {3u, 11u}) {
            DealRandom random(seed);
            Arrangement a = dealTiles(rows, columns, false, random);
            const bool verdict = a.parity().solvable;
            std::minstd_rand walk(seed);
            for (int step = 0; step < 200; ++step) {
                static constexpr int kDr[] = {1, 0, -1, 0};
                static constexpr int kDc[] = {0, 1, 0, -1};
                const auto d = walk() % 4;
                const int blank = *a.blankIndex();
                const int r = blank / columns + kDr[d];
                const int c = blank % columns + kDc[d];
                if (a.contains(r, c)) {
                    EXPECT_TRUE(a.slide(r, c));
                }
                ASSERT_EQ(a.parity().solvable, verdict) << "step " << step;
            }
        }
    }
}

}  // namespace
