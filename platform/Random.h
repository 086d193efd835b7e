#pragma once
// The program's one pseudo-random generator. Values lie in 0..kRandomMax.

namespace platform {

constexpr int kRandomMax = 0x7FFF;
void SeedRandom(unsigned seed);
int RandomNext();

}  // namespace platform
