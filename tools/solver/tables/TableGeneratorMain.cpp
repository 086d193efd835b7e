// tessarin-solver-tables OUTDIR: writes the pattern table file of every shape the optimal solver
// covers and the file of redundant move strings into OUTDIR, and checks each one by reading it
// back as the solver would.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "solver/PatternTables.h"
#include "tools/solver/tables/PatternBuilder.h"
#include "tools/solver/tables/RedundantMoveFinder.h"

namespace {

// Longer strings prune few more nodes, and their automaton no longer stays in the cache.
constexpr int kRedundantLength = 12;

// Written beside the final name first, so that a reader never sees half a file.
bool writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path partial = file.string() + ".part";
    {
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()),
                     static_cast<std::streamsize>(bytes.size()));
        if (!stream) {
            std::fprintf(stderr, "cannot write %s\n", partial.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (const game::PatternLayout& layout : game::patternLayouts()) {
        std::vector<std::vector<std::uint8_t>> tables;
        for (size_t t = 0; t < layout.tables.size(); ++t) {
            bool mirrored = false;
            for (const auto& partition : layout.partitions) {
                for (const game::PatternLookup& lookup : partition) {
                    mirrored = mirrored || (lookup.table == static_cast<int>(t) &&
                                            lookup.symmetry != game::CellSymmetry::None);
                }
            }
            std::string error;
            auto build = tablegen::buildPatternTable(layout.rows, layout.columns, layout.tables[t],
                                                     mirrored, error);
            if (!build) {
                std::fprintf(stderr, "%dx%d: %s\n", layout.rows, layout.columns, error.c_str());
                return 1;
            }
            tables.push_back(std::move(build->table));
        }
        if (!writeFile(out / game::PatternTables::fileName(layout),
                       game::PatternTables::encodeFile(layout, tables))) {
            return 1;
        }
    }
    if (!writeFile(
            out / game::PatternTables::moveFileName(),
            game::PatternTables::encodeMoveFile(tablegen::findRedundantMoves(kRedundantLength)))) {
        return 1;
    }
    const game::PatternTables check = game::PatternTables::loadFromDirectory(out.string());
    for (const game::PatternLayout& layout : game::patternLayouts()) {
        if (!check.forShape(layout.rows, layout.columns)) {
            std::fprintf(stderr, "%s does not read back\n",
                         game::PatternTables::fileName(layout).c_str());
            return 1;
        }
    }
    if (!check.moveAutomaton()) {
        std::fprintf(stderr, "%s does not read back\n",
                     game::PatternTables::moveFileName().c_str());
        return 1;
    }
    return 0;
}
