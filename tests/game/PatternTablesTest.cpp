// The pattern table files: the build's files load, and a damaged or foreign file is refused, so
// that its shape is answered near-optimally instead.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/Deal.h"
#include "tests/game/SolverSupport.h"

using namespace game;
using solvertest::builtTables;

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PatternTables, TheBuildsFilesLoadForEveryShape) {
    const PatternTables& tables = builtTables();
    std::size_t bytes = 0;
    for (const PatternLayout& layout : patternLayouts()) {
        const PatternTableSet* set = tables.forShape(layout.rows, layout.columns);
        ASSERT_NE(set, nullptr) << layout.rows << " x " << layout.columns;
        for (const auto& table : set->tables) bytes += table.size();
    }
    EXPECT_EQ(tables.memoryBytes(), bytes);
    // Transposed shapes are stored once.
    EXPECT_EQ(tables.forShape(4, 3), nullptr);
    EXPECT_TRUE(PatternTables::loadFromDirectory("/nonexistent/tessarin").empty());
}

TEST(PatternTables, DamagedOrForeignFilesAreRefused) {
    const PatternLayout& layout = *patternLayoutFor(3, 3);
    const std::vector<std::uint8_t> good =
        ReadFile(std::string(TESSARIN_SOLVER_TABLES_DIR) + "/" + PatternTables::fileName(layout));
    ASSERT_FALSE(good.empty());
    const std::vector<std::uint8_t> table = builtTables().forShape(3, 3)->tables[0];
    const auto withTable = [&](auto change) {
        std::vector<std::uint8_t> copy = table;
        change(copy);
        return PatternTables::encodeFile(layout, {copy});
    };
    const auto changed = [&](auto change) {
        std::vector<std::uint8_t> copy = good;
        change(copy);
        return copy;
    };
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut short", changed([](auto& b) { b.resize(b.size() / 2); })},
        {"one byte more", changed([](auto& b) { b.push_back(0); })},
        {"a value changed", changed([](auto& b) { b[b.size() / 2] ^= 1; })},
        {"the checksum changed", changed([](auto& b) { b.back() ^= 0x80; })},
        {"another magic", changed([](auto& b) { b[0] = 'X'; })},
        {"another shape", changed([](auto& b) { b[8] = 4; })},
        {"another tile list", changed([](auto& b) { b[13] = 7; })},
        {"a value past any pattern's cost", withTable([](auto& t) { t[1000] = 200; })},
        {"the goal not at zero", withTable([](auto& t) {
             const std::uint8_t goal[] = {0, 1, 2, 3, 4, 5, 6, 7};
             t[placementIndex(goal, 8, 9)] = 1;
         })},
    };
    for (const auto& c : cases) {
        PatternTables tables;
        EXPECT_FALSE(tables.addFile(layout, c.bytes)) << c.name;
        EXPECT_EQ(tables.forShape(3, 3), nullptr) << c.name;
    }
    PatternTables tables;
    EXPECT_TRUE(tables.addFile(layout, good));
    EXPECT_NE(tables.forShape(3, 3), nullptr);
    // A refused file leaves what was there.
    EXPECT_FALSE(tables.addFile(layout, cases[1].bytes));
    EXPECT_NE(tables.forShape(3, 3), nullptr);
}

TEST(PatternTables, AFolderOfDamagedFilesMeansNearAnswers) {
    const std::string folder = testing::TempDir() + "/tessarin-damaged-tables";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A short file, a folder and a pipe (which would block a reader) in the tables' places.
    const auto& layouts = patternLayouts();
    std::ofstream(folder + "/" + PatternTables::fileName(layouts[0]), std::ios::binary)
        << "TSPAT1\r\n";
    std::filesystem::create_directory(folder + "/" + PatternTables::fileName(layouts[1]));
    ASSERT_EQ(mkfifo((folder + "/" + PatternTables::fileName(layouts[2])).c_str(), 0600), 0);
    const PatternTables tables = PatternTables::loadFromDirectory(folder);
    EXPECT_TRUE(tables.empty());
    DealRandom random(4);
    const Arrangement position = dealTiles(3, 4, true, random);
    const Solution s = solvePuzzle(position, &tables);
    EXPECT_EQ(s.kind, SolveKind::Near);
    EXPECT_TRUE(s.figures.tablesMissing);
    EXPECT_TRUE(solvertest::reachesGoal(position, s));
    std::filesystem::remove_all(folder);
}

}  // namespace
