// A game session: phases, attempts and their answers, steps, the clock, levels and deals.
#include <gtest/gtest.h>

#include "game/GameSession.h"

using namespace game;

namespace {

// A 4 x 3 session dealt, then laid out as given.
GameSession Dealt(std::vector<int> tiles, unsigned seed = 9) {
    GameSession s(seed);
    s.deal(false);
    s.setArrangement(Arrangement::fromTiles(4, 3, std::move(tiles)));
    return s;
}

const std::vector<int> kOneMoveFromSolved = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10};
const std::vector<int> kSolved = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};

TEST(GameSession, StartsWithoutABoardAndIgnoresEverything) {
    GameSession s;
    EXPECT_EQ(s.phase(), Phase::NoBoard);
    EXPECT_FALSE(s.hasBoard());
    EXPECT_TRUE(s.arrangement().empty());
    EXPECT_EQ(s.level(), 1);
    EXPECT_EQ(s.size(), (GridSize{4, 3}));
    const ClickResult r = s.click(0, 0);
    EXPECT_EQ(r.outcome, ClickResult::Ignored);
    EXPECT_FALSE(r.started);
    EXPECT_EQ(s.tick(), std::nullopt);
    EXPECT_EQ(s.phase(), Phase::NoBoard);
}

TEST(GameSession, DealUsesTheLevelSizeAndTheSeed) {
    GameSession a(77), b(77);
    a.setLevel(kCustomLevel, {5, 7});
    b.setLevel(kCustomLevel, {5, 7});
    a.deal(true);
    b.deal(true);
    EXPECT_EQ(a.phase(), Phase::Dealt);
    EXPECT_EQ(a.arrangement().rows(), 5);
    EXPECT_EQ(a.arrangement().columns(), 7);
    EXPECT_EQ(a.arrangement(), b.arrangement());
    EXPECT_TRUE(a.arrangement().parity().solvable);
    EXPECT_EQ(a.level(), kCustomLevel);
    // A level change alone keeps the board in play.
    a.setLevel(0, kPresetSizes[0]);
    EXPECT_EQ(a.arrangement(), b.arrangement());
    EXPECT_EQ(a.phase(), Phase::Dealt);
}

TEST(GameSession, AttemptsAnswerIgnoredRefusedMovedOrCompleted) {
    GameSession s = Dealt(kOneMoveFromSolved);
    // The first attempt starts the game even when refused, and counts no step.
    ClickResult r = s.click(0, 0);
    EXPECT_EQ(r.outcome, ClickResult::Refused);
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(s.phase(), Phase::Running);
    EXPECT_EQ(s.steps(), 0);
    // Off the grid is refused too.
    EXPECT_EQ(s.click(9, 9).outcome, ClickResult::Refused);
    // Tile 10 slides home: moved and completed.
    r = s.click(3, 2);
    EXPECT_EQ(r.outcome, ClickResult::Moved);
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(s.steps(), 1);
    EXPECT_EQ(s.phase(), Phase::Finished);
    // Finished: nothing more.
    r = s.click(3, 1);
    EXPECT_EQ(r.outcome, ClickResult::Ignored);
    EXPECT_EQ(s.steps(), 1);
}

TEST(GameSession, RefusedAttemptOnAWholeBoardCompletesIt) {
    GameSession s = Dealt(kSolved);
    // Dealt whole: not yet complete, since completion needs a running game.
    EXPECT_EQ(s.phase(), Phase::Dealt);
    const ClickResult r = s.click(0, 0);
    EXPECT_EQ(r.outcome, ClickResult::Refused);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(s.phase(), Phase::Finished);
    EXPECT_EQ(s.steps(), 0);
}

TEST(GameSession, MovingAwayFromHomeDoesNotComplete) {
    GameSession s = Dealt(kSolved);
    const ClickResult r = s.click(3, 1);
    EXPECT_EQ(r.outcome, ClickResult::Moved);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(s.arrangement().tiles(), kOneMoveFromSolved);
    EXPECT_TRUE(s.click(3, 2).completed);
}

TEST(GameSession, ClockShowsTheCountThenAdvancesOnlyWhileRunning) {
    GameSession s = Dealt(kOneMoveFromSolved);
    EXPECT_EQ(s.tick(), 0u);
    EXPECT_EQ(s.tick(), 0u);  // dealt: shown, not counted
    s.click(0, 0);
    EXPECT_EQ(s.tick(), 0u);
    EXPECT_EQ(s.tick(), 1u);
    EXPECT_EQ(s.seconds(), 2u);
    s.click(3, 2);
    EXPECT_EQ(s.tick(), 2u);  // finished: shown, not counted
    EXPECT_EQ(s.seconds(), 2u);
    s.restartCounters();
    EXPECT_EQ(s.seconds(), 0u);
    EXPECT_EQ(s.steps(), 0);
}

TEST(GameSession, NewDealAfterAGameStartsAfresh) {
    GameSession s = Dealt(kOneMoveFromSolved);
    s.click(3, 2);
    s.tick();
    ASSERT_EQ(s.phase(), Phase::Finished);
    s.deal(false);
    EXPECT_EQ(s.phase(), Phase::Dealt);
    EXPECT_EQ(s.steps(), 0);
    EXPECT_EQ(s.seconds(), 0u);
    EXPECT_EQ(s.arrangement().cellCount(), 12);
}

}  // namespace
