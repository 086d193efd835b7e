#pragma once
// One game: the phase, the arrangement, the counters, the level and the grid size, and the
// operations a player's commands come down to. No toolkit: the window turns the answers into
// sounds, texts and pictures.
#include <cstdint>
#include <optional>

#include "game/Arrangement.h"
#include "game/DealRandom.h"
#include "game/GridSizes.h"

namespace game {

enum class Phase {
    NoBoard,   // no picture dealt yet
    Dealt,     // a fresh board; the first attempt starts the game
    Running,   // the clock counts
    Finished,  // the picture is whole; only a new deal goes on
};

struct ClickResult {
    enum Outcome { Ignored, Refused, Moved } outcome = Ignored;
    bool started = false;    // this attempt started the game
    bool completed = false;  // and the picture is whole now
};

class GameSession {
public:
    explicit GameSession(std::uint32_t seed = 1) : m_random(seed) {}

    Phase phase() const { return m_phase; }
    bool hasBoard() const { return m_phase != Phase::NoBoard; }
    bool running() const { return m_phase == Phase::Running; }
    bool finished() const { return m_phase == Phase::Finished; }
    const Arrangement& arrangement() const { return m_arrangement; }
    int steps() const { return m_steps; }
    unsigned seconds() const { return m_seconds; }
    int level() const { return m_level; }
    GridSize size() const { return m_size; }

    // The level and size of the next deal; the board in play stays as it is.
    void setLevel(int level, GridSize size);
    // A new board at the current size: phase Dealt, counters at zero.
    void deal(bool solvableOnly);
    void restartCounters();
    // An attempt on a cell. A refused attempt on a board whose tiles are all home still
    // completes it.
    ClickResult click(int row, int column);
    // One second of the clock: the count to show (none without a board), after which the
    // count advances if the game runs.
    std::optional<unsigned> tick();

    // Commands that end a running game without a question set the phase back; tests also
    // lay out positions through these.
    void setPhase(Phase phase) { m_phase = phase; }
    void setArrangement(Arrangement arrangement) { m_arrangement = std::move(arrangement); }

private:
    Phase m_phase = Phase::NoBoard;
    Arrangement m_arrangement;
    DealRandom m_random;
    int m_steps = 0;
    unsigned m_seconds = 0;
    int m_level = 1;
    GridSize m_size = kPresetSizes[1];
};

}  // namespace game
