#pragma once
// One game: the phase, the arrangement, the counters, the level and the grid size, the move
// history, and the operations a player's commands come down to. No toolkit: the window turns
// the answers into sounds, texts and pictures.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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

// A tile that slid from one cell into the blank cell beside it; cells are row-major indexes.
struct TileMove {
    int tile = kBlank;
    int from = -1;
    int to = -1;

    friend bool operator==(const TileMove&, const TileMove&) = default;
};

struct ClickResult {
    enum Outcome { Ignored, Refused, Moved } outcome = Ignored;
    bool started = false;    // this attempt started the game
    bool completed = false;  // and the picture is whole now
    TileMove move;           // what slid, when the outcome is Moved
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
    // Changes whenever another board comes into play (a deal, or a position laid out), so that
    // whoever keeps something about the board can tell it is no longer the same one.
    std::uint64_t boardSerial() const { return m_boardSerial; }

    // The level and size of the next deal; the board in play stays as it is.
    void setLevel(int level, GridSize size);
    // A new board at the current size: phase Dealt, counters and history at zero.
    void deal(bool solvableOnly);
    // Steps and seconds at zero; the history goes with the steps it counts.
    void restartCounters();
    // An attempt on a cell. A refused attempt on a board whose tiles are all home still
    // completes it. A move clears what could be redone.
    ClickResult click(int row, int column);
    // One second of the clock: the count to show (none without a board), after which the
    // count advances if the game runs.
    std::optional<unsigned> tick();

    // Only a running game takes moves back or plays them again.
    bool canUndo() const { return running() && m_done > 0; }
    bool canRedo() const { return running() && m_done < m_history.size(); }
    // Takes the last move back, one step fewer; the clock runs on. Never completes a game, even
    // when it brings every tile home. Ignored when there is nothing to undo.
    ClickResult undo();
    // Plays the last undone move again, answered as the same click would be (completion
    // included). Ignored when there is nothing to redo.
    ClickResult redo();

    // A hint or a played solution helped this game; a new board forgets it.
    void markAssisted() { m_assisted = true; }
    bool assisted() const { return m_assisted; }

    // For tests and benchmarks only: they lay out phases and positions directly. A position
    // laid out is another board, without history.
    void setPhase(Phase phase) { m_phase = phase; }
    void setArrangement(Arrangement arrangement);

private:
    void startBoard();
    // Slides the tile of a cell into the blank and answers what moved.
    std::optional<TileMove> slideFrom(int cell);
    // Completion after a move or an attempt: the phase ends when every tile is home.
    void settle(ClickResult& result);

    Phase m_phase = Phase::NoBoard;
    Arrangement m_arrangement;
    DealRandom m_random;
    int m_steps = 0;
    unsigned m_seconds = 0;
    int m_level = 1;
    GridSize m_size = kPresetSizes[1];
    // The moves of this game in order; the first m_done of them are on the board.
    std::vector<TileMove> m_history;
    std::size_t m_done = 0;
    bool m_assisted = false;
    std::uint64_t m_boardSerial = 0;
};

}  // namespace game
