// The classic linear congruential generator of the C run-time library, so that a seed gives
// the same deals everywhere.
#include "platform/Random.h"

#include <cstdint>

namespace platform {
namespace {

std::uint32_t& State() {
    static std::uint32_t state = 1;
    return state;
}

}  // namespace

void SeedRandom(unsigned seed) { State() = static_cast<std::uint32_t>(seed); }

int RandomNext() {
    std::uint32_t& state = State();
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & kRandomMax);
}

}  // namespace platform
