// The solver front end's lines: positions read, malformed lines named, answers written.
#include <gtest/gtest.h>

#include "solver/PositionLine.h"

using namespace game;

namespace {

TEST(PositionLine, ReadsRowsColumnsAndTilesCountedFromOne) {
    const ParsedPosition p = parsePositionLine("3 3 1 2 3 4 5 6 7 8 0");
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.arrangement, Arrangement::fromTiles(3, 3, {0, 1, 2, 3, 4, 5, 6, 7, kBlank}));
    const ParsedPosition spaced = parsePositionLine("\t2  3 0 5 4 3 2 1\r");
    ASSERT_EQ(spaced.error, "");
    EXPECT_EQ(spaced.arrangement, Arrangement::fromTiles(2, 3, {kBlank, 4, 3, 2, 1, 0}));
    std::string largest = "10 10";
    for (int i = 99; i >= 0; --i) {
        largest += ' ';
        largest += std::to_string(i);
    }
    EXPECT_EQ(parsePositionLine(largest).error, "");
}

TEST(PositionLine, MalformedLinesAreNamed) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"", "expected rows, columns and tiles"},
        {"3", "expected rows, columns and tiles"},
        {"3 3 1 2 3", "expected 9 tiles, found 3"},
        {"2 2 1 2 3 0 4", "expected 4 tiles, found 5"},
        {"3 3 1 2 3 4 5 6 7 8 9", "tile 9 is outside 0-8"},
        {"3 3 1 2 3 4 5 6 7 8 -1", "tile -1 is outside 0-8"},
        {"3 3 1 1 3 4 5 6 7 8 0", "tile 1 appears twice"},
        {"1 3 1 2 0", "size 1 x 3 is outside 2-10 x 2-10"},
        {"11 2", "size 11 x 2 is outside 2-10 x 2-10"},
        {"2 0", "size 2 x 0 is outside 2-10 x 2-10"},
        {"3 3 1 2 x 4 5 6 7 8 0", "not a number: x"},
        {"3 3 1 2 3.5 4 5 6 7 8 0", "not a number: 3.5"},
        {"3 3 1 2 99999999999 4 5 6 7 8 0", "not a number: 99999999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(parsePositionLine(c.line).error, c.error) << c.line;
}

TEST(PositionLine, AnswersGiveKindLengthTimeAndMoves) {
    Solution s;
    s.kind = SolveKind::Optimal;
    EXPECT_EQ(formatAnswer(s, 12), "optimal 0 12");
    s.kind = SolveKind::Near;
    s.slides = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
    EXPECT_EQ(formatAnswer(s, 3456), "near 4 3456 UDLR");
    s.kind = SolveKind::Unsolvable;
    s.slides.clear();
    EXPECT_EQ(formatAnswer(s, 1), "unsolvable 0 1");
}

}  // namespace
