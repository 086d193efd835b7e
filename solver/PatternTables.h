#pragma once
// The pattern tables the optimal solver reads: one file per shape, built by the table generator at
// build time. A file is used only when its header names exactly the layout this program expects,
// its size and checksum agree and its values are sane; anything else leaves that shape without
// tables, which the solver answers from its near-optimal path.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "solver/CancelToken.h"
#include "solver/LargePatterns.h"
#include "solver/MoveAutomaton.h"
#include "solver/PatternLayout.h"

namespace game {

// One table: for each placement of its tiles, how many moves more than the tiles' Manhattan
// distance they need, halved (a pattern's cost has its Manhattan distance's parity). Kept by
// placementIndex, one byte each; a table whose tiles' cells written as 4-bit digits (tile j's cell
// in bits 4j to 4j + 3) make a number not much larger than its placement count is kept by that
// number instead, which a search updates with one exclusive or per move, two values a byte.
struct PatternTable {
    std::vector<std::uint8_t> values;
    bool byCells = false;

    // number: the placement's index, or its cells' digits for a table kept by cells.
    int extra(std::uint32_t number) const { return extraAt(values.data(), byCells, number); }
    static int extraAt(const std::uint8_t* values, bool byCells, std::uint32_t number) {
        return byCells ? values[number >> 1] >> ((number & 1u) * 4) & 15 : values[number];
    }
};

// The tables of one shape, in the order of its layout.
struct PatternTableSet {
    const PatternLayout* layout = nullptr;
    std::vector<PatternTable> tables;
    // The large tables of 4 x 4, once read: the search then uses them instead.
    const LargePatternSet* large = nullptr;
};

class PatternTables {
public:
    // Reads every shape's file and the redundant moves from a folder; what is missing or invalid
    // is left out.
    static PatternTables loadFromDirectory(const std::string& directory);

    // Takes one shape's file from bytes already read; false when they are not a valid file for
    // that layout, or when cancelled while it is read (the shape keeps what it had either way).
    bool addFile(const PatternLayout& layout, std::span<const std::uint8_t> bytes,
                 const CancelToken* cancel = nullptr);

    // The same for the file of redundant move strings, which is refused past 1 MiB.
    bool addMoveFile(std::span<const std::uint8_t> bytes);
    // The same for the large tables of 4 x 4 (see LargePatterns.h).
    bool addLargeFile(std::span<const std::uint8_t> bytes);
    void addLargeSet(LargePatternSet set);
    bool hasLargeSet() const { return m_large != nullptr; }

    // The tables of a shape as stored (3 x 3, 3 x 4, 3 x 5, 4 x 4), or nullptr.
    const PatternTableSet* forShape(int rows, int columns) const;
    // The redundant move strings that searches skip, or nullptr.
    const MoveAutomaton* moveAutomaton() const { return m_moves ? &*m_moves : nullptr; }
    bool empty() const { return m_sets.empty(); }
    std::size_t memoryBytes() const;

    static std::string fileName(const PatternLayout& layout);
    static std::string moveFileName() { return "moves.tbl"; }
    // A complete file for a layout and its tables, as the generator writes it.
    static std::vector<std::uint8_t> encodeFile(
        const PatternLayout& layout, const std::vector<std::vector<std::uint8_t>>& tables);
    static std::vector<std::uint8_t> encodeMoveFile(const std::vector<RedundantMoves>& pairs);
    // The pairs of a move file, not yet checked; nothing when the file is not well formed.
    static std::optional<std::vector<RedundantMoves>> decodeMoveFile(
        std::span<const std::uint8_t> bytes);

private:
    // Points the 4 x 4 set at the large tables, making that set if need be.
    void attachLarge();

    std::vector<PatternTableSet> m_sets;
    std::optional<MoveAutomaton> m_moves;
    // Shared, so that the sets' pointer survives a move of this object.
    std::shared_ptr<const LargePatternSet> m_large;
};

}  // namespace game
