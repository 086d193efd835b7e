// Redundant move strings: only pairs that really do the same are accepted, and the automaton drops
// exactly the moves that complete one, wherever in a path it ends.
#include <gtest/gtest.h>

#include <string>

#include "solver/MoveAutomaton.h"

using namespace game;

namespace {

std::vector<std::uint8_t> Steps(const std::string& letters) {
    std::vector<std::uint8_t> steps;
    for (char letter : letters)
        steps.push_back(static_cast<std::uint8_t>(std::string("UDLR").find(letter)));
    return steps;
}

RedundantMoves Pair(const std::string& steps, const std::string& equivalent) {
    return {Steps(steps), Steps(equivalent)};
}

TEST(MoveAutomaton, OnlyPairsThatReallyDoTheSameAreAccepted) {
    const struct {
        const char* name;
        RedundantMoves pair;
        bool holds;
    } cases[] = {
        {"a move and its reverse", Pair("UD", ""), true},
        {"three times round a square", Pair("RDLURDLURDLU", ""), true},
        {"the same three tiles turned the other way", Pair("LURDLU", "ULDRUL"), true},
        {"other tiles moved", Pair("UL", "LU"), false},
        {"the winner as long but later", Pair("UD", "DU"), false},
        {"the winner outside the rectangle", Pair("DU", "UD"), false},
        {"the winner longer", Pair("", "UD"), false},
        {"a step that is none", {{4}, {}}, false},
        {"longer than the check plays", {std::vector<std::uint8_t>(18, 0), {}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(redundancyHolds(c.pair), c.holds) << c.name;
        EXPECT_EQ(MoveAutomaton::fromPairs({Pair("LR", ""), c.pair}).has_value(), c.holds)
            << c.name;
    }
}

TEST(MoveAutomaton, DropsTheMoveThatCompletesARedundantStringWhereverItEnds) {
    const std::optional<MoveAutomaton> automaton =
        MoveAutomaton::fromPairs({Pair("UD", ""), Pair("DU", ""), Pair("LURDLU", "ULDRUL")});
    ASSERT_TRUE(automaton.has_value());
    const struct {
        const char* path;
        int dropped;  // the move that is dropped, -1 for none
    } cases[] = {
        {"ULDRUL", -1}, {"UD", 1},       {"RRUD", 3},    {"LURDLU", 5},
        {"ULURDLU", 6}, {"LURDLLU", -1}, {"DDLLRR", -1}, {"LURDLD", -1},
    };
    for (const auto& c : cases) {
        int state = MoveAutomaton::kStart, dropped = -1;
        const std::vector<std::uint8_t> steps = Steps(c.path);
        for (size_t i = 0; i < steps.size() && dropped < 0; ++i) {
            state = automaton->next(state, steps[i]);
            if (state < 0) dropped = static_cast<int>(i);
        }
        EXPECT_EQ(dropped, c.dropped) << c.path;
    }
}

}  // namespace
