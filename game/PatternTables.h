#pragma once
// The pattern tables the optimal solver reads: one file per shape, built by the table generator at
// build time. A file is used only when its header names exactly the layout this program expects,
// its size and checksum agree and its values are sane; anything else leaves that shape without
// tables, which the solver answers from its near-optimal path.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/PatternLayout.h"

namespace game {

// The tables of one shape, in the order of its layout.
struct PatternTableSet {
    const PatternLayout* layout = nullptr;
    std::vector<std::vector<std::uint8_t>> tables;
};

class PatternTables {
public:
    // Reads every shape's file from a folder; what is missing or invalid is left out.
    static PatternTables loadFromDirectory(const std::string& directory);

    // Takes one shape's file from bytes already read; false when they are not a valid file for
    // that layout (the shape keeps what it had).
    bool addFile(const PatternLayout& layout, std::span<const std::uint8_t> bytes);

    // The tables of a shape as stored (3 x 3, 3 x 4, 3 x 5, 4 x 4), or nullptr.
    const PatternTableSet* forShape(int rows, int columns) const;
    bool empty() const { return m_sets.empty(); }
    std::size_t memoryBytes() const;

    static std::string fileName(const PatternLayout& layout);
    // A complete file for a layout and its tables, as the generator writes it.
    static std::vector<std::uint8_t> encodeFile(
        const PatternLayout& layout, const std::vector<std::vector<std::uint8_t>>& tables);

private:
    std::vector<PatternTableSet> m_sets;
};

}  // namespace game
