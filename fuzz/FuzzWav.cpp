// libFuzzer target: WAV bytes read and converted by the sound player's code, with no device.
#include <cstdlib>

#include "fuzz/FuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::convertSound(data, size)) std::abort();
    return 0;
}
