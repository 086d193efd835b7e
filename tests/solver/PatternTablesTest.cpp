// The pattern table files: the build's files load, and a damaged or foreign file is refused, so
// that its shape is answered near-optimally instead.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "game/Deal.h"
#include "tests/solver/SolverSupport.h"

using namespace game;
using solvertest::builtFile;
using solvertest::builtTables;
using solvertest::Changed;
using solvertest::Damaged;
using solvertest::DamagedCopies;

namespace {

TEST(PatternTables, TheBuildsFilesLoadForEveryShape) {
    const PatternTables& tables = builtTables();
    std::size_t bytes = 0;
    for (const PatternLayout& layout : patternLayouts()) {
        const PatternTableSet* set = tables.forShape(layout.rows, layout.columns);
        ASSERT_NE(set, nullptr) << layout.rows << " x " << layout.columns;
        for (const PatternTable& table : set->tables) bytes += table.values.size();
    }
    ASSERT_NE(tables.moveAutomaton(), nullptr);
    EXPECT_EQ(tables.memoryBytes(), bytes + tables.moveAutomaton()->memoryBytes());
    // Transposed shapes are stored once.
    EXPECT_EQ(tables.forShape(4, 3), nullptr);
    EXPECT_TRUE(PatternTables::loadFromDirectory("/nonexistent/tessarin").empty());
}

TEST(PatternTables, DamagedOrForeignFilesAreRefused) {
    const PatternLayout& layout = *patternLayoutFor(3, 3);
    const std::vector<std::uint8_t> good = builtFile(PatternTables::fileName(layout));
    ASSERT_FALSE(good.empty());
    // The file's one table: the costs as the generator wrote them.
    const std::vector<std::uint8_t> table(
        good.end() - 8 - static_cast<std::ptrdiff_t>(placementCount(9, 8)), good.end() - 8);
    const auto withTable = [&](auto change) {
        return PatternTables::encodeFile(layout, {Changed(table, change)});
    };
    std::vector<Damaged> cases = DamagedCopies(good);
    cases.insert(cases.end(),
                 {
                     {"another shape", Changed(good, [](auto& b) { b[8] = 4; })},
                     {"another tile list", Changed(good, [](auto& b) { b[13] = 7; })},
                     {"a value past any pattern's cost", withTable([](auto& t) { t[1000] = 200; })},
                     {"a cost below its tiles' distance", withTable([](auto& t) { t.back() = 0; })},
                     {"a cost of the other parity", withTable([](auto& t) { t.back() += 1; })},
                     {"the goal not at zero", withTable([](auto& t) {
                          const std::uint8_t goal[] = {0, 1, 2, 3, 4, 5, 6, 7};
                          t[placementIndex(goal, 8, 9)] = 1;
                      })},
                 });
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
    // So does a read cancelled.
    CancelToken cancel;
    cancel.cancel();
    PatternTables cancelled;
    EXPECT_FALSE(cancelled.addFile(layout, good, &cancel));
    EXPECT_EQ(cancelled.forShape(3, 3), nullptr);
}

TEST(PatternTables, ADamagedMoveFileOrOneWithAWrongPairIsRefused) {
    const std::vector<std::uint8_t> good = builtFile(PatternTables::moveFileName());
    ASSERT_GT(good.size(), 100u);
    std::vector<Damaged> cases = DamagedCopies(good);
    // Well formed, with a right checksum, but the two strings do not do the same.
    cases.push_back(
        {"a pair that does not hold", PatternTables::encodeMoveFile({{{0, 2}, {2, 0}}})});
    // Every pair holds, but there are far more than any search needs: checking them would take
    // seconds and a gigabyte.
    const std::vector<RedundantMoves> pairs = PatternTables::decodeMoveFile(good).value();
    ASSERT_EQ(PatternTables::encodeMoveFile(pairs), good);
    std::vector<RedundantMoves> many;
    while (many.size() * 20 < 2u << 20) many.insert(many.end(), pairs.begin(), pairs.end());
    cases.push_back({"pairs past 1 MiB", PatternTables::encodeMoveFile(many)});
    for (const auto& c : cases) {
        PatternTables tables;
        EXPECT_FALSE(tables.addMoveFile(c.bytes)) << c.name;
        EXPECT_EQ(tables.moveAutomaton(), nullptr) << c.name;
    }
    PatternTables tables;
    EXPECT_TRUE(tables.addMoveFile(good));
    EXPECT_NE(tables.moveAutomaton(), nullptr);
}

TEST(PatternTables, EveryTableReadsTheCostsOfItsFile) {
    // Kept by cells' digits (4 x 4) or by placement (3 x 4, whose digits would take too much room):
    // a placement's cost is its tiles' Manhattan distance and twice the extra moves read.
    for (auto [rows, columns, byCells] : {std::tuple{4, 4, true}, {3, 4, false}}) {
        const PatternLayout& layout = *patternLayoutFor(rows, columns);
        const std::vector<std::uint8_t> file = builtFile(PatternTables::fileName(layout));
        const PatternTableSet& set = *builtTables().forShape(rows, columns);
        const int cells = rows * columns;
        size_t offset = file.size() - 8;
        for (size_t t = layout.tables.size(); t-- > 0;) {
            SCOPED_TRACE(testing::Message() << rows << " x " << columns << " table " << t);
            const std::vector<int>& homes = layout.tables[t];
            const int tiles = static_cast<int>(homes.size());
            const auto count = static_cast<std::uint32_t>(placementCount(cells, tiles));
            offset -= count;
            ASSERT_EQ(set.tables[t].byCells, byCells);
            // Every placement of the small tables, a spread of the large ones'.
            const std::uint32_t stride = count > 100000 ? 997 : 1;
            for (std::uint32_t index = 0; index < count; index += stride) {
                std::uint8_t at[8];
                placementCells(index, tiles, cells, at);
                std::uint32_t key = 0;
                int distance = 0;
                for (int j = 0; j < tiles; ++j) {
                    key |= std::uint32_t{at[j]} << (4 * j);
                    const int home = homes[static_cast<size_t>(j)];
                    distance += std::abs(at[j] / columns - home / columns) +
                                std::abs(at[j] % columns - home % columns);
                }
                ASSERT_EQ(distance + 2 * set.tables[t].extra(byCells ? key : index),
                          file[offset + index])
                    << index;
            }
        }
    }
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
