#include "game/PatternTables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace game {

namespace {

constexpr char kMagic[8] = {'T', 'S', 'P', 'A', 'T', '1', '\r', '\n'};
// No pattern of these boards needs more moves; a larger value means a corrupt file.
constexpr std::uint8_t kMaxPatternCost = 120;
// A file larger than the largest valid one is not read whole.
constexpr std::uint64_t kMaxFileBytes = 64u << 20;

std::uint64_t checksum(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

void putU32(std::vector<std::uint8_t>& out, std::uint64_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

int cellCount(const PatternLayout& layout) { return layout.rows * layout.columns; }

std::vector<std::uint8_t> header(const PatternLayout& layout) {
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.push_back(static_cast<std::uint8_t>(layout.rows));
    out.push_back(static_cast<std::uint8_t>(layout.columns));
    out.push_back(static_cast<std::uint8_t>(layout.tables.size()));
    out.push_back(0);
    for (const std::vector<int>& tiles : layout.tables) {
        out.push_back(static_cast<std::uint8_t>(tiles.size()));
        for (int tile : tiles) out.push_back(static_cast<std::uint8_t>(tile));
        putU32(out, placementCount(cellCount(layout), static_cast<int>(tiles.size())));
    }
    return out;
}

// The goal placement of a table's tiles, each on its home cell.
std::uint32_t goalIndex(const PatternLayout& layout, const std::vector<int>& tiles) {
    std::uint8_t cells[16] = {};
    for (size_t i = 0; i < tiles.size(); ++i) cells[i] = static_cast<std::uint8_t>(tiles[i]);
    return placementIndex(cells, static_cast<int>(tiles.size()), cellCount(layout));
}

}  // namespace

PatternTables PatternTables::loadFromDirectory(const std::string& directory) {
    PatternTables tables;
    for (const PatternLayout& layout : patternLayouts()) {
        // Regular files only: a pipe or a device in their place would block or never end.
        const std::filesystem::path path = std::filesystem::path(directory) / fileName(layout);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size <= 0 || static_cast<std::uint64_t>(size) > kMaxFileBytes) continue;
        in.seekg(0);
        std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
        if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) continue;
        tables.addFile(layout, bytes);
    }
    return tables;
}

bool PatternTables::addFile(const PatternLayout& layout, std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> expected = header(layout);
    std::uint64_t size = expected.size() + 8;
    for (const std::vector<int>& tiles : layout.tables) {
        size += placementCount(cellCount(layout), static_cast<int>(tiles.size()));
    }
    if (bytes.size() != size || !std::equal(expected.begin(), expected.end(), bytes.begin())) {
        return false;
    }
    const auto body = bytes.first(bytes.size() - 8);
    std::uint64_t stored = 0;
    for (int i = 0; i < 8; ++i) stored |= std::uint64_t{bytes[body.size() + i]} << (8 * i);
    if (stored != checksum(body)) return false;

    PatternTableSet set;
    set.layout = &layout;
    size_t offset = expected.size();
    for (const std::vector<int>& tiles : layout.tables) {
        const auto count = placementCount(cellCount(layout), static_cast<int>(tiles.size()));
        const auto data = bytes.subspan(offset, count);
        offset += count;
        if (data[goalIndex(layout, tiles)] != 0) return false;
        if (std::any_of(data.begin(), data.end(),
                        [](std::uint8_t v) { return v > kMaxPatternCost; })) {
            return false;
        }
        set.tables.emplace_back(data.begin(), data.end());
    }
    std::erase_if(m_sets, [&](const PatternTableSet& s) { return s.layout == &layout; });
    m_sets.push_back(std::move(set));
    return true;
}

const PatternTableSet* PatternTables::forShape(int rows, int columns) const {
    for (const PatternTableSet& set : m_sets) {
        if (set.layout->rows == rows && set.layout->columns == columns) return &set;
    }
    return nullptr;
}

std::size_t PatternTables::memoryBytes() const {
    std::size_t bytes = 0;
    for (const PatternTableSet& set : m_sets) {
        for (const auto& table : set.tables) bytes += table.size();
    }
    return bytes;
}

std::string PatternTables::fileName(const PatternLayout& layout) {
    return "pattern-" + std::to_string(layout.rows) + "x" + std::to_string(layout.columns) + ".tbl";
}

std::vector<std::uint8_t> PatternTables::encodeFile(
    const PatternLayout& layout, const std::vector<std::vector<std::uint8_t>>& tables) {
    std::vector<std::uint8_t> out = header(layout);
    for (const auto& table : tables) out.insert(out.end(), table.begin(), table.end());
    const std::uint64_t sum = checksum(out);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    return out;
}

}  // namespace game
