// A game session: phases, attempts and their answers, steps, the clock, levels and deals, and
// the history that takes moves back and plays them again.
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

// A game in which the blank walks a loop from the solved 4 x 3 board, never coming home.
struct PlayedGame {
    GameSession session = Dealt(kSolved);
    std::vector<TileMove> moves;
    std::vector<Arrangement> positions;  // before the first move, then after each
};

PlayedGame PlayLoop() {
    PlayedGame g;
    g.positions.push_back(g.session.arrangement());
    const int cells[][2] = {{2, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
    for (const auto& cell : cells) {
        const int blank = *g.session.arrangement().blankIndex();
        const int tile = g.session.arrangement().tileAt(cell[0], cell[1]);
        const ClickResult r = g.session.click(cell[0], cell[1]);
        EXPECT_EQ(r.outcome, ClickResult::Moved);
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.move, (TileMove{tile, cell[0] * 3 + cell[1], blank}));
        g.moves.push_back(r.move);
        g.positions.push_back(g.session.arrangement());
    }
    return g;
}

TEST(GameSessionHistory, UndoAndRedoRetraceEveryPositionAndStepWhileTheClockRunsOn) {
    PlayedGame g = PlayLoop();
    GameSession& s = g.session;
    s.tick();
    s.tick();
    const int moves = static_cast<int>(g.moves.size());
    ASSERT_EQ(s.steps(), moves);

    for (int i = moves; i > 0; --i) {
        const TileMove& played = g.moves[static_cast<size_t>(i - 1)];
        const ClickResult r = s.undo();
        EXPECT_EQ(r.outcome, ClickResult::Moved) << i;
        EXPECT_FALSE(r.started || r.completed) << i;
        EXPECT_EQ(r.move, (TileMove{played.tile, played.to, played.from})) << i;
        EXPECT_EQ(s.arrangement(), g.positions[static_cast<size_t>(i - 1)]) << i;
        EXPECT_EQ(s.steps(), i - 1);
        EXPECT_EQ(s.tick(), static_cast<unsigned>(2 + moves - i)) << "the clock runs on";
    }
    EXPECT_FALSE(s.canUndo());
    EXPECT_EQ(s.undo().outcome, ClickResult::Ignored);
    EXPECT_EQ(s.phase(), Phase::Running);

    for (int i = 1; i <= moves; ++i) {
        const ClickResult r = s.redo();
        EXPECT_EQ(r.outcome, ClickResult::Moved) << i;
        EXPECT_EQ(r.move, g.moves[static_cast<size_t>(i - 1)]) << i;
        EXPECT_EQ(s.arrangement(), g.positions[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(s.steps(), i);
    }
    EXPECT_FALSE(s.canRedo());
    EXPECT_EQ(s.redo().outcome, ClickResult::Ignored);
    EXPECT_EQ(s.arrangement(), g.positions.back());
}

TEST(GameSessionHistory, AMoveClearsWhatCouldBeRedoneARefusedAttemptDoesNot) {
    PlayedGame g = PlayLoop();
    GameSession& s = g.session;
    s.undo();
    s.undo();
    s.undo();
    ASSERT_EQ(s.arrangement(), g.positions[4]);
    EXPECT_EQ(s.click(3, 0).outcome, ClickResult::Refused);  // not beside the blank
    ASSERT_TRUE(s.canRedo());
    s.redo();
    ASSERT_EQ(s.arrangement(), g.positions[5]);

    // The blank sits at (2,0) after five moves; (1,0) would play the loop on, (3,0) leaves it.
    ASSERT_EQ(s.click(3, 0).outcome, ClickResult::Moved);
    const Arrangement branched = s.arrangement();
    EXPECT_FALSE(s.canRedo());
    EXPECT_EQ(s.redo().outcome, ClickResult::Ignored);
    EXPECT_EQ(s.arrangement(), branched);
    EXPECT_EQ(s.steps(), 6);
    // Undo goes back through the new move, then the old ones.
    s.undo();
    EXPECT_EQ(s.arrangement(), g.positions[5]);
    s.redo();
    EXPECT_EQ(s.arrangement(), branched);
    for (int i = 0; i < 6; ++i) s.undo();
    EXPECT_EQ(s.arrangement(), g.positions[0]);
    EXPECT_EQ(s.steps(), 0);
}

TEST(GameSessionHistory, NothingToTakeBackOrReplayWithoutAMoveOfThisGame) {
    struct Case {
        const char* what;
        GameSession session;
    };
    std::vector<Case> cases;
    cases.push_back({"no board", GameSession()});
    cases.push_back({"fresh deal", Dealt(kOneMoveFromSolved)});
    {
        GameSession s = Dealt(kOneMoveFromSolved);
        s.click(0, 0);
        cases.push_back({"refused first attempt", s});
    }
    {
        GameSession s = Dealt(kSolved);
        s.click(3, 1);
        s.click(3, 2);
        ASSERT_EQ(s.phase(), Phase::Finished);
        cases.push_back({"finished game", s});
    }
    {
        PlayedGame g = PlayLoop();
        g.session.undo();
        g.session.deal(false);
        cases.push_back({"new deal after moves and an undo", g.session});
    }
    {
        PlayedGame g = PlayLoop();
        g.session.undo();
        g.session.setArrangement(Arrangement::fromTiles(4, 3, kOneMoveFromSolved));
        cases.push_back({"position laid out after moves", g.session});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSession& s = c.session;
        const Arrangement before = s.arrangement();
        const Phase phase = s.phase();
        const int steps = s.steps();
        EXPECT_FALSE(s.canUndo());
        EXPECT_FALSE(s.canRedo());
        EXPECT_EQ(s.undo().outcome, ClickResult::Ignored);
        EXPECT_EQ(s.redo().outcome, ClickResult::Ignored);
        EXPECT_EQ(s.arrangement(), before);
        EXPECT_EQ(s.phase(), phase);
        EXPECT_EQ(s.steps(), steps);
    }
}

TEST(GameSessionHistory, UndoOntoAWholeBoardNeverCompletesTheGame) {
    GameSession s = Dealt(kSolved);
    ASSERT_EQ(s.click(3, 1).outcome, ClickResult::Moved);
    const ClickResult r = s.undo();
    EXPECT_EQ(r.outcome, ClickResult::Moved);
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(s.arrangement().tilesHome());
    EXPECT_EQ(s.phase(), Phase::Running);
    // The game goes on: redo leaves the whole board again, and an attempt on it completes it as
    // any attempt on a whole board does.
    EXPECT_FALSE(s.redo().completed);
    s.undo();
    const ClickResult attempt = s.click(0, 0);
    EXPECT_EQ(attempt.outcome, ClickResult::Refused);
    EXPECT_TRUE(attempt.completed);
}

TEST(GameSessionHistory, HelpIsRememberedUntilAnotherBoard) {
    PlayedGame g = PlayLoop();
    GameSession& s = g.session;
    const std::uint64_t serial = s.boardSerial();
    EXPECT_FALSE(s.assisted());
    s.markAssisted();
    s.undo();
    s.redo();
    s.tick();
    EXPECT_TRUE(s.assisted()) << "undo and redo keep it";
    EXPECT_EQ(s.boardSerial(), serial) << "moves keep the board";

    s.deal(false);
    EXPECT_FALSE(s.assisted());
    EXPECT_NE(s.boardSerial(), serial);
    const std::uint64_t dealt = s.boardSerial();
    s.markAssisted();
    s.setArrangement(Arrangement::fromTiles(4, 3, kOneMoveFromSolved));
    EXPECT_FALSE(s.assisted());
    EXPECT_NE(s.boardSerial(), dealt);
}

}  // namespace
