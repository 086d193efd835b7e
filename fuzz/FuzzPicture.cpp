// libFuzzer target: picture bytes through the game's own loader, with its size and memory rules.
#include <QCoreApplication>
#include <cstdlib>

#include "fuzz/FuzzBodies.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The image plugins are found through the application's library paths.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::loadPicture(data, size)) std::abort();
    return 0;
}
