#pragma once
// Builds one pattern table: for every placement of the pattern's tiles, the fewest moves of those
// tiles that bring them home, whatever the other tiles do.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tablegen {

struct PatternBuild {
    std::vector<std::uint8_t> table;
};

// Breadth first from the goal over (placement, the blank's region): the blank moves for free
// within the free cells it can reach, so only the pattern's own moves count. Nothing when the
// goal's free cells of a table read mirrored fall apart into several regions (its distances would
// then depend on where the blank's home is) or a placement that can arise stays unreached.
std::optional<PatternBuild> buildPatternTable(int rows, int columns, const std::vector<int>& tiles,
                                              bool mirrored, std::string& error);

}  // namespace tablegen
