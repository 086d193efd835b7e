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
    restartCounters();
}

void GameSession::restartCounters() {
    m_steps = 0;
    m_seconds = 0;
}

ClickResult GameSession::click(int row, int column) {
    ClickResult result;
    if (m_phase != Phase::Dealt && m_phase != Phase::Running) return result;
    if (m_phase == Phase::Dealt) {
        m_phase = Phase::Running;
        result.started = true;
    }
    if (m_arrangement.slide(row, column)) {
        ++m_steps;
        result.outcome = ClickResult::Moved;
    } else {
        result.outcome = ClickResult::Refused;
    }
    if (m_arrangement.tilesHome()) {
        m_phase = Phase::Finished;
        result.completed = true;
    }
    return result;
}

std::optional<unsigned> GameSession::tick() {
    if (m_phase == Phase::NoBoard) return std::nullopt;
    const unsigned shown = m_seconds;
    if (m_phase == Phase::Running) ++m_seconds;
    return shown;
}

}  // namespace game
