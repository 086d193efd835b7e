// libFuzzer target: the same bytes as a whole Puzzle.ini to the program's settings and as a
// whole Records.ini to its records.
#include <cstdlib>

#include "fuzz/FuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::readStoredFiles(data, size)) std::abort();
    return 0;
}
