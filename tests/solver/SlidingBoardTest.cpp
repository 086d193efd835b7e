// The solver's position helpers: how many tiles of a line must step aside to let the others pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "solver/SlidingBoard.h"

using namespace game;

namespace {

// The longest strictly rising run, from every subset of the homes.
int LongestRiseBySubsets(const std::vector<int>& homes) {
    const int count = static_cast<int>(homes.size());
    int longest = 0;
    for (unsigned subset = 0; subset < (1u << count); ++subset) {
        int length = 0, last = -1;
        bool rising = true;
        for (int i = 0; i < count && rising; ++i) {
            if (!(subset & (1u << i))) continue;
            rising = homes[static_cast<size_t>(i)] > last;
            last = homes[static_cast<size_t>(i)];
            ++length;
        }
        if (rising) longest = std::max(longest, length);
    }
    return longest;
}

TEST(SlidingBoard, TilesOutsideTheLongestRiseMatchEveryRunTried) {
    // Every sequence of up to six homes out of five values (repeats included, which a real line
    // never has), then full lines of ten.
    for (int count = 0; count <= 6; ++count) {
        std::vector<int> homes(static_cast<size_t>(count), 0);
        for (;;) {
            SCOPED_TRACE(testing::PrintToString(homes));
            ASSERT_EQ(outsideLongestRise(homes.data(), count), count - LongestRiseBySubsets(homes));
            size_t digit = 0;
            while (digit < homes.size() && ++homes[digit] == 5) homes[digit++] = 0;
            if (digit == homes.size()) break;
        }
    }
    const struct {
        std::vector<int> homes;
        int outside;
    } lines[] = {{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
                 {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 9},
                 {{5, 6, 7, 8, 9, 0, 1, 2, 3, 4}, 5},
                 {{1, 0, 3, 2, 5, 4, 7, 6, 9, 8}, 5},
                 {{9, 0, 1, 2, 3, 4, 5, 6, 7, 8}, 1}};
    for (const auto& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line.homes));
        EXPECT_EQ(outsideLongestRise(line.homes.data(), 10), line.outside);
    }
}

}  // namespace
