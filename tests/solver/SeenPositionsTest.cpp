// The table of positions a search has reached: nothing lost as it grows, nothing kept from the
// search before.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "solver/SeenPositions.h"

using namespace game;

namespace {

std::uint64_t Mixed(std::uint64_t i) {
    std::uint64_t z = i * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    return z ^ (z >> 27);
}

TEST(SeenPositions, KeepsTheFewestMovesOfEveryPositionAsItGrowsAndForgetsThemOnRestart) {
    // Hashes spread over the table, and hashes that all want the same entry (hash 0 among them).
    const struct {
        const char* name;
        int count;
        std::uint64_t (*hash)(std::uint64_t);
    } cases[] = {
        {"spread", 70'000, Mixed},
        {"one entry wanted by all", 3'000, [](std::uint64_t i) { return i << 32; }},
    };
    SeenPositions seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int search = 0; search < 2; ++search) {
            SCOPED_TRACE(search);
            seen.restart();
            const auto g = [](int i) { return static_cast<std::uint16_t>(100 + i % 50); };
            for (int i = 0; i < c.count; ++i)
                ASSERT_TRUE(seen.improve(c.hash(static_cast<std::uint64_t>(i)), g(i))) << i;
            for (int i = 0; i < c.count; ++i) {
                const std::uint64_t hash = c.hash(static_cast<std::uint64_t>(i));
                ASSERT_FALSE(seen.improve(hash, g(i))) << i;
                ASSERT_FALSE(seen.improve(hash, static_cast<std::uint16_t>(g(i) + 1))) << i;
                ASSERT_TRUE(seen.improve(hash, static_cast<std::uint16_t>(g(i) - 1))) << i;
                ASSERT_FALSE(seen.improve(hash, static_cast<std::uint16_t>(g(i) - 1))) << i;
            }
        }
    }
}

}  // namespace
