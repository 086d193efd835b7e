// libFuzzer target: a whole Puzzle.ini's bytes to the program's settings.
#include <cstdlib>

#include "fuzz/FuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::ReadSettings(data, size)) std::abort();
    return 0;
}
