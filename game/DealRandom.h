#pragma once
// The generator behind every deal: the classic linear congruential generator of the C run-time
// library, so that a seed gives the same deals everywhere. Values lie in 0..kMax.
#include <cstdint>

namespace game {

class DealRandom {
public:
    static constexpr int kMax = 0x7FFF;

    explicit DealRandom(std::uint32_t seed = 1) : m_state(seed) {}
    void seed(std::uint32_t seed) { m_state = seed; }
    int next();

private:
    std::uint32_t m_state;
};

}  // namespace game
