// Following a plan: hints that take the shortest way where the solver proved it, that reach the
// goal from anywhere when the caller plans again off the way, and a history that takes hinted
// and played moves back like any other.
#include <gtest/gtest.h>

#include <random>

#include "game/Deal.h"
#include "game/GameSession.h"
#include "solver/Plan.h"
#include "tests/solver/SolverSupport.h"

using namespace game;
using solvertest::builtTables;

namespace {

Plan PlanFor(const Arrangement& position) {
    return Plan(position, solvePuzzle(position, &builtTables()));
}

// A session of a custom size, dealt solvable from a seed.
GameSession DealtSession(int rows, int columns, std::uint32_t seed) {
    GameSession s(seed);
    s.setLevel(kCustomLevel, {rows, columns});
    s.deal(true);
    return s;
}

// A player's move: a random tile beside the blank.
void MoveAtRandom(GameSession& s, std::mt19937& random) {
    const Arrangement& a = s.arrangement();
    std::vector<int> cells;
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        if (const std::optional<int> cell = cellOfSlide(a, d)) cells.push_back(*cell);
    }
    const int cell = cells[random() % cells.size()];
    ASSERT_EQ(s.click(cell / a.columns(), cell % a.columns()).outcome, ClickResult::Moved);
}

// Plays the hint of a plan; the plan must cover the position.
ClickResult FollowHint(GameSession& s, const Plan& plan) {
    const PlanStep step = plan.step(s.arrangement());
    EXPECT_TRUE(step.onPlan);
    EXPECT_GE(step.cell, 0);
    const int columns = s.arrangement().columns();
    return s.click(step.cell / columns, step.cell % columns);
}

TEST(Plan, EachHintTakesOneMoveOffTheShortestWayOnSmallBoards) {
    const auto shortest = [](const Arrangement& position) {
        const Solution s = solvePuzzle(position, &builtTables());
        EXPECT_EQ(s.kind, SolveKind::Optimal);
        return static_cast<int>(s.slides.size());
    };
    // The boards whose optima take longest are followed part of the way (0: to the goal).
    const struct {
        int rows, columns;
        std::uint32_t seed;
        int hints;
    } cases[] = {{3, 3, 4, 0}, {3, 3, 21, 0}, {4, 3, 8, 0}, {3, 4, 5, 0},
                 {5, 3, 2, 0}, {3, 5, 6, 24}, {4, 4, 3, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " x " << c.columns << " seed " << c.seed);
        GameSession s = DealtSession(c.rows, c.columns, c.seed);
        std::mt19937 random(c.seed);
        Plan plan;
        int distance = shortest(s.arrangement());
        for (int hint = 0; !s.finished() && (c.hints == 0 || hint < c.hints); ++hint) {
            // Now and then the player wanders off the way.
            if (hint % 4 == 3 && hint < 16) {
                MoveAtRandom(s, random);
                if (s.finished()) break;
                distance = shortest(s.arrangement());
            }
            if (!plan.contains(s.arrangement())) plan = PlanFor(s.arrangement());
            ASSERT_TRUE(plan.optimal());
            EXPECT_EQ(plan.step(s.arrangement()).remaining, distance);
            ASSERT_EQ(FollowHint(s, plan).outcome, ClickResult::Moved);
            const int after = shortest(s.arrangement());
            EXPECT_EQ(after, distance - 1);
            distance = after;
        }
        if (c.hints == 0) {
            EXPECT_TRUE(s.finished());
        }
    }
}

TEST(Plan, HintsReachTheGoalOfALargeBoardFromWhereverThePlayerWent) {
    GameSession s = DealtSession(10, 8, 17);
    std::mt19937 random(17);
    Plan plan = PlanFor(s.arrangement());
    ASSERT_FALSE(plan.empty());
    EXPECT_FALSE(plan.optimal());
    EXPECT_TRUE(plan.step(s.arrangement()).onPlan);

    // Some hints, then a detour of the player's own, undone back onto the way: still on it.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(FollowHint(s, plan).outcome, ClickResult::Moved);
    const PlanStep before = plan.step(s.arrangement());
    for (int i = 0; i < 5; ++i) MoveAtRandom(s, random);
    for (int i = 0; i < 5; ++i) s.undo();
    EXPECT_EQ(plan.step(s.arrangement()).remaining, before.remaining);

    // Detours off the way: planned again from there, and the hints go on.
    int replans = 0;
    for (int moves = 0; !s.finished(); ++moves) {
        ASSERT_LT(moves, 5000) << "the hints go round in circles";
        if (moves % 150 == 149) {
            for (int i = 0; i < 3; ++i) MoveAtRandom(s, random);
        }
        if (!plan.contains(s.arrangement())) {
            plan = PlanFor(s.arrangement());
            ASSERT_FALSE(plan.empty());
            ++replans;
        }
        const int remaining = plan.step(s.arrangement()).remaining;
        const ClickResult r = FollowHint(s, plan);
        ASSERT_EQ(r.outcome, ClickResult::Moved);
        EXPECT_EQ(r.completed, remaining == 1);
        if (!r.completed) {
            EXPECT_LE(plan.step(s.arrangement()).remaining, remaining - 1);
        }
    }
    EXPECT_GT(replans, 0);
    EXPECT_TRUE(s.arrangement().tilesHome());
}

TEST(Plan, AnswersThatCannotBeFollowedMakeNoPlan) {
    const Arrangement start = Arrangement::fromTiles(3, 3, {0, 1, 2, 3, 4, 5, 6, kBlank, 7});
    const Arrangement goal = Arrangement::fromTiles(3, 3, {0, 1, 2, 3, 4, 5, 6, 7, kBlank});
    const struct {
        const char* what;
        SolveKind kind;
        std::vector<Direction> slides;
    } cases[] = {
        {"unsolvable", SolveKind::Unsolvable, {}},
        {"cancelled", SolveKind::Cancelled, {Direction::Left}},
        {"an illegal move", SolveKind::Near, {Direction::Right, Direction::Left}},
        {"short of the goal", SolveKind::Near, {Direction::Right}},
        {"past the goal", SolveKind::Near, {Direction::Left, Direction::Down}},
    };
    for (const auto& c : cases) {
        Solution solution;
        solution.kind = c.kind;
        solution.slides = c.slides;
        const Plan plan(start, solution);
        EXPECT_TRUE(plan.empty()) << c.what;
        EXPECT_FALSE(plan.contains(start)) << c.what;
    }

    Solution one;
    one.kind = SolveKind::Optimal;
    one.slides = {Direction::Left};
    const Plan plan(start, one);
    const PlanStep first = plan.step(start);
    EXPECT_TRUE(first.onPlan);
    EXPECT_EQ(first.remaining, 1);
    EXPECT_EQ(first.slide, Direction::Left);
    EXPECT_EQ(first.cell, 8);
    const PlanStep atGoal = plan.step(goal);
    EXPECT_TRUE(atGoal.onPlan);
    EXPECT_EQ(atGoal.remaining, 0);
    EXPECT_EQ(atGoal.cell, -1);
    // The same tiles on another shape are another position.
    EXPECT_FALSE(plan.contains(Arrangement::fromTiles(1, 9, start.tiles())));
}

TEST(Plan, HintedAndPlayedMovesAreTakenBackAndReplayedLikeAnyOther) {
    GameSession s = DealtSession(4, 3, 12);
    const Plan plan = PlanFor(s.arrangement());
    ASSERT_GE(plan.length(), 8);
    std::vector<Arrangement> positions{s.arrangement()};
    const auto record = [&](const ClickResult& r) {
        ASSERT_EQ(r.outcome, ClickResult::Moved);
        positions.push_back(s.arrangement());
    };
    // A move of the player's own, undone; a hint; then a played solution stopped by a click.
    std::mt19937 random(1);
    MoveAtRandom(s, random);
    s.undo();
    record(FollowHint(s, plan));
    s.markAssisted();
    for (int i = 0; i < 4; ++i) record(FollowHint(s, plan));
    MoveAtRandom(s, random);
    positions.push_back(s.arrangement());
    const int steps = static_cast<int>(positions.size()) - 1;
    ASSERT_EQ(s.steps(), steps);

    for (int i = steps; i > 0; --i) {
        s.undo();
        EXPECT_EQ(s.arrangement(), positions[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(s.steps(), i - 1);
        EXPECT_EQ(plan.step(s.arrangement()).remaining, plan.length() - (i - 1));
    }
    for (int i = 1; i <= steps; ++i) {
        s.redo();
        EXPECT_EQ(s.arrangement(), positions[static_cast<size_t>(i)]);
        EXPECT_EQ(s.steps(), i);
    }
    EXPECT_TRUE(s.assisted());
    // The game goes on from where it was: the hints finish it.
    const Plan again = PlanFor(s.arrangement());
    while (!s.finished()) ASSERT_EQ(FollowHint(s, again).outcome, ClickResult::Moved);
}

}  // namespace
