// The last pass over a near answer: shorter ways between the positions a stretch joins replace
// the stretch, the answer never grows, it ends where it ended, and the pass keeps to its budgets.
#include <gtest/gtest.h>

#include <array>

#include "SolverSupport.h"
#include "solver/PathPolish.h"

using namespace game;

namespace {

using solvertest::dealtBoard;

SlidingBoard Played(SlidingBoard board, const std::vector<std::uint8_t>& steps) {
    EXPECT_TRUE(solvertest::replay(board, steps));
    return board;
}

// A walk that never steps straight back, from a fixed seed.
std::vector<std::uint8_t> Walk(const SlidingBoard& start, int length, std::uint32_t seed) {
    DealRandom random(seed);
    SlidingBoard board = start;
    std::vector<std::uint8_t> steps;
    while (static_cast<int>(steps.size()) < length) {
        const int step = random.next() % kStepCount;
        if (!steps.empty() && step == oppositeStep(steps.back())) continue;
        if (board.step(step)) steps.push_back(static_cast<std::uint8_t>(step));
    }
    return steps;
}

const MoveAutomaton* Automaton() { return solvertest::builtTables().moveAutomaton(); }

TEST(PathPolish, TakesTheShortWayRoundABlock) {
    // The blank round the 2 x 2 block above and left of it, one way and the other: three tiles
    // turn, and two turns one way are one the other way.
    const std::vector<std::uint8_t> oneWay{kBlankUp, kBlankLeft, kBlankDown, kBlankRight};
    const std::vector<std::uint8_t> otherWay{kBlankLeft, kBlankUp, kBlankRight, kBlankDown};
    for (auto [rows, columns] : {std::pair{3, 3}, {8, 6}, {10, 8}}) {
        for (const MoveAutomaton* moves :
             {static_cast<const MoveAutomaton*>(nullptr), Automaton()}) {
            SCOPED_TRACE(testing::Message()
                         << rows << " x " << columns << (moves ? " skipping" : ""));
            // A stretch elsewhere on the board before the turns, walked back after them, so
            // that the wasted turns sit in the middle of a longer answer.
            const SlidingBoard solved = SlidingBoard::solvedBoard(rows, columns);
            std::vector<std::uint8_t> away = Walk(solved, 12, 7);
            std::vector<std::uint8_t> back;
            for (auto it = away.rbegin(); it != away.rend(); ++it)
                back.push_back(static_cast<std::uint8_t>(oppositeStep(*it)));
            // start: the turn one way done, then the walk; the answer: walk back, turn the
            // other way twice.
            const SlidingBoard start = Played(Played(solved, otherWay), away);
            std::vector<std::uint8_t> answer = back;
            answer.insert(answer.end(), otherWay.begin(), otherWay.end());
            answer.insert(answer.end(), otherWay.begin(), otherWay.end());
            ASSERT_TRUE(Played(start, answer).solved());

            const PolishOutcome polished =
                polishPath(start, answer, moves, nullptr, {24, 5000, 400});
            EXPECT_FALSE(polished.cancelled);
            EXPECT_TRUE(Played(start, polished.steps).solved());
            EXPECT_LE(polished.steps.size() + 4, answer.size());
        }
    }
}

TEST(PathPolish, NeverLongerEndsWhereTheWalkEndsTheSameEveryRun) {
    const std::pair<int, int> shapes[] = {{2, 2}, {2, 10}, {10, 2}, {3, 3},
                                          {4, 4}, {8, 6},  {10, 8}};
    for (auto [rows, columns] : shapes) {
        for (const MoveAutomaton* moves :
             {static_cast<const MoveAutomaton*>(nullptr), Automaton()}) {
            SCOPED_TRACE(testing::Message()
                         << rows << " x " << columns << (moves ? " skipping" : ""));
            const SlidingBoard start = dealtBoard(rows, columns, 5);
            const std::vector<std::uint8_t> walk = Walk(start, 300, 11);
            const PolishOutcome polished = polishPath(start, walk, moves, nullptr, {20, 3000, 200});
            const SlidingBoard end = Played(start, polished.steps);
            EXPECT_EQ(end.tileAt, Played(start, walk).tileAt);
            // A random walk wastes moves that short searches win back.
            EXPECT_LT(polished.steps.size(), walk.size());
            EXPECT_EQ((walk.size() - polished.steps.size()) % 2, 0u);
            const PolishOutcome again = polishPath(start, walk, moves, nullptr, {20, 3000, 200});
            EXPECT_EQ(again.steps, polished.steps);
            EXPECT_EQ(again.nodes, polished.nodes);
        }
    }
}

TEST(PathPolish, KeepsToItsBudgetsAndStopsOnRequest) {
    const SlidingBoard start = dealtBoard(8, 6, 3);
    const std::vector<std::uint8_t> walk = Walk(start, 200, 13);
    const struct {
        const char* name;
        PolishBudgets budgets;
        bool unchanged;
    } cases[] = {
        {"no window", {0, 5000, 400}, true},
        {"a window of one move", {1, 5000, 400}, true},
        {"no nodes", {20, 0, 400}, true},
        {"no nodes for the pass", {20, 5000, 0}, true},
        {"a few nodes a move", {20, 5000, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PolishOutcome polished = polishPath(start, walk, nullptr, nullptr, c.budgets);
        EXPECT_LE(polished.nodes, c.budgets.nodesPerMove * walk.size());
        EXPECT_EQ(Played(start, polished.steps).tileAt, Played(start, walk).tileAt);
        if (c.unchanged) {
            EXPECT_EQ(polished.steps, walk);
        }
    }

    CancelToken cancel;
    cancel.cancel();
    const PolishOutcome stopped = polishPath(start, walk, nullptr, &cancel, {24, 100'000, 100'000});
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.steps, walk);
}

}  // namespace
