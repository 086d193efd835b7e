#pragma once
// The solver front end's text: a position per line, an answer per line.
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "game/Arrangement.h"
#include "solver/Solver.h"

namespace game {

inline constexpr int kMinLineSide = 2;
inline constexpr int kMaxLineSide = 10;
// The longest position line is under 300 bytes; a line past this is refused, not kept whole.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

struct ParsedPosition {
    Arrangement arrangement;
    std::string error;  // empty when the line holds a position
};

// "ROWS COLUMNS T..." with the tiles in row-major order, each written as its home cell counted
// from 1 and the blank as 0.
ParsedPosition parsePositionLine(std::string_view line);

// Reads one line, without its newline. Of a line longer than kMaxLineBytes only the first
// kMaxLineBytes + 1 bytes are kept (parsePositionLine refuses it); the rest is skipped. False at
// the end of the input.
bool readPositionLine(std::istream& in, std::string& line);

// Input bytes as an error line may show them: printable ASCII as it is, every other byte (a NUL,
// a control byte, a byte of a multi-byte character) as \xNN.
std::string printableText(std::string_view bytes);

// "optimal|near|unsolvable LENGTH MICROSECONDS MOVES" (no MOVES for an empty solution).
std::string formatAnswer(const Solution& solution, long long microseconds);

}  // namespace game
