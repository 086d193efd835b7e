// tessarin-solver: reads one position per line on standard input and answers each on a line of its
// own, so that anyone can check and time the solver. Pattern tables are read from the Solver
// folder beside the executable, or from the folder given with --tables.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "solver/PositionLine.h"
#include "solver/Solver.h"

namespace {

std::string defaultTableFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("Solver") : (self.parent_path() / "Solver").string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = defaultTableFolder();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tables") == 0 && i + 1 < argc) {
            folder = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::cout
                << "usage: tessarin-solver [--tables DIR] < positions\n"
                   "Each input line: ROWS COLUMNS then the tiles row by row, each as its home\n"
                   "cell counted from 1, the blank as 0. Each output line:\n"
                   "optimal|near|unsolvable LENGTH MICROSECONDS MOVES (U D L R: where the tile "
                   "slides)\n";
            return 0;
        } else {
            std::cerr << "tessarin-solver: unknown option " << game::printableText(argv[i])
                      << " (try --help)\n";
            return 2;
        }
    }
    const game::PatternTables tables = game::PatternTables::loadFromDirectory(folder);
    if (tables.empty()) {
        std::cerr << "tessarin-solver: no pattern tables in " << game::printableText(folder)
                  << "; boards of up to 16 cells get near-optimal answers\n";
    }
    std::ios::sync_with_stdio(false);
    std::string line;
    // A line is kept only up to a bound: input of any size is answered in bounded memory.
    while (game::readPositionLine(std::cin, line)) {
        const game::ParsedPosition parsed = game::parsePositionLine(line);
        if (!parsed.error.empty()) {
            std::cout << "error: " << parsed.error << '\n' << std::flush;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const game::Solution solution = game::solvePuzzle(parsed.arrangement, &tables);
        const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        std::cout << game::formatAnswer(solution, spent.count()) << '\n' << std::flush;
    }
    return 0;
}
