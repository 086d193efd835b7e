#include "game/GameSession.h"

#include "game/Deal.h"

namespace game {

void GameSession::setLevel(int level, GridSize size) {
    m_level = level;
    m_size = size;
}

void GameSession::deal(bool solvableOnly) {
    m_arrangement = dealTiles(m_size.rows, m_size.columns, solvableOnly, m_random);
    m_phase = Phase::Dealt;
    startBoard();
    restartCounters();
}

void GameSession::setArrangement(Arrangement arrangement) {
    m_arrangement = std::move(arrangement);
    startBoard();
}

void GameSession::startBoard() {
    m_history.clear();
    m_done = 0;
    m_assisted = false;
    ++m_boardSerial;
}

void GameSession::restartCounters() {
    m_steps = 0;
    m_seconds = 0;
    m_history.clear();
    m_done = 0;
}

std::optional<TileMove> GameSession::slideFrom(int cell) {
    const int columns = m_arrangement.columns();
    if (columns <= 0 || cell < 0 || cell >= m_arrangement.cellCount()) return std::nullopt;
    const std::optional<int> blank = m_arrangement.blankIndex();
    const int tile = m_arrangement.tileAt(cell);
    if (!blank || !m_arrangement.slide(cell / columns, cell % columns)) return std::nullopt;
    return TileMove{tile, cell, *blank};
}

void GameSession::settle(ClickResult& result) {
    if (m_arrangement.tilesHome()) {
        m_phase = Phase::Finished;
        result.completed = true;
    }
}

ClickResult GameSession::click(int row, int column) {
    ClickResult result;
    if (m_phase != Phase::Dealt && m_phase != Phase::Running) return result;
    if (m_phase == Phase::Dealt) {
        m_phase = Phase::Running;
        result.started = true;
    }
    const std::optional<TileMove> moved = m_arrangement.contains(row, column)
                                              ? slideFrom(row * m_arrangement.columns() + column)
                                              : std::nullopt;
    if (moved) {
        ++m_steps;
        m_history.resize(m_done);
        m_history.push_back(*moved);
        ++m_done;
        result.outcome = ClickResult::Moved;
        result.move = *moved;
    } else {
        result.outcome = ClickResult::Refused;
    }
    settle(result);
    return result;
}

ClickResult GameSession::undo() {
    ClickResult result;
    if (!canUndo()) return result;
    // The tile goes back the way it came: its old cell is the blank now.
    const std::optional<TileMove> back = slideFrom(m_history[m_done - 1].to);
    if (!back) return result;
    --m_done;
    --m_steps;
    result.outcome = ClickResult::Moved;
    result.move = *back;
    return result;
}

ClickResult GameSession::redo() {
    ClickResult result;
    if (!canRedo()) return result;
    const std::optional<TileMove> again = slideFrom(m_history[m_done].from);
    if (!again) return result;
    ++m_done;
    ++m_steps;
    result.outcome = ClickResult::Moved;
    result.move = *again;
    settle(result);
    return result;
}

std::optional<unsigned> GameSession::tick() {
    if (m_phase == Phase::NoBoard) return std::nullopt;
    const unsigned shown = m_seconds;
    if (m_phase == Phase::Running) ++m_seconds;
    return shown;
}

}  // namespace game
