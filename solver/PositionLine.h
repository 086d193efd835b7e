#pragma once
// The solver front end's text: a position per line, an answer per line.
#include <string>
#include <string_view>

#include "game/Arrangement.h"
#include "solver/Solver.h"

namespace game {

inline constexpr int kMinLineSide = 2;
inline constexpr int kMaxLineSide = 10;

struct ParsedPosition {
    Arrangement arrangement;
    std::string error;  // empty when the line holds a position
};

// "ROWS COLUMNS T..." with the tiles in row-major order, each written as its home cell counted
// from 1 and the blank as 0.
ParsedPosition parsePositionLine(std::string_view line);

// "optimal|near|unsolvable LENGTH MICROSECONDS MOVES" (no MOVES for an empty solution).
std::string formatAnswer(const Solution& solution, long long microseconds);

}  // namespace game
