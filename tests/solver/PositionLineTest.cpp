// The solver front end's lines: positions read, malformed lines named, answers written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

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
    using namespace std::string_literals;
    const struct {
        std::string line;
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
        // Input bytes in an error line are printable text only.
        {"3 3 1 2 a\0b 4 5 6 7 8 0"s, "not a number: a\\x00b"},
        {"3 3 1 2 \x1b[2J\r\x7f 4 5 6 7 8 0", "not a number: \\x1b[2J"},
        {"3 3 1 2 \x7f\x01\n 4 5 6 7 8 0", "not a number: \\x7f\\x01\\x0a"},
        {"3 3 1 2 \xe4\xb8\x80 4 5 6 7 8 0", "not a number: \\xe4\\xb8\\x80"},
        {"3 3 " + std::string(kMaxLineBytes, '1'), "line longer than 65536 bytes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsePositionLine(c.line).error, c.error) << printableText(c.line.substr(0, 40));
    }
}

TEST(PositionLine, ALineIsReadUpToItsBoundAndTheNextLineStillParses) {
    const std::string longLine(5 * kMaxLineBytes, '7');
    std::istringstream in("2 2 1 2 3 0\n" + longLine + "\n\n2 2 1 2 0 3");
    std::string line;
    ASSERT_TRUE(readPositionLine(in, line));
    EXPECT_EQ(parsePositionLine(line).error, "");
    ASSERT_TRUE(readPositionLine(in, line));
    EXPECT_EQ(line.size(), kMaxLineBytes + 1);
    EXPECT_EQ(parsePositionLine(line).error, "line longer than 65536 bytes");
    ASSERT_TRUE(readPositionLine(in, line));
    EXPECT_EQ(line, "");
    // The last line needs no newline.
    ASSERT_TRUE(readPositionLine(in, line));
    EXPECT_EQ(parsePositionLine(line).arrangement, Arrangement::fromTiles(2, 2, {0, 1, kBlank, 2}));
    EXPECT_FALSE(readPositionLine(in, line));
    EXPECT_FALSE(readPositionLine(in, line));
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
