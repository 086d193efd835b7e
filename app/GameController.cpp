#include "app/GameController.h"

#include <utility>

GameController::GameController(const QString& settingsPath, const QString& soundsDir,
                               std::uint32_t seed, QObject* parent)
    : QObject(parent), m_session(seed), m_store(settingsPath, soundsDir) {
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &GameController::tick);
}

QString GameController::loadSettings() {
    m_settings = m_store.load();
    m_session.setLevel(m_settings.level, m_settings.size);
    return std::exchange(m_settings.picturePath, QString());
}

void GameController::saveSettings() {
    m_settings.level = m_session.level();
    m_settings.size = m_session.size();
    // While another copy writes the file the window does not wait: the save waits its turn
    // once the window is gone.
    m_settingsWaiting = !m_store.trySave(m_settings);
}

void GameController::finishWrites() {
    if (std::exchange(m_settingsWaiting, false)) m_store.save(m_settings);
}

void GameController::eraseSettings() { m_store.erase(); }

void GameController::takePicture(const QString& path) {
    m_hasPicture = true;
    m_settings.picturePath = path;
}

void GameController::deal(bool solvableOnly) {
    if (!m_hasPicture) return;
    m_session.deal(solvableOnly);
    emit dealt();
    emit positionChanged();
}

void GameController::restartCounters() {
    m_session.restartCounters();
    emit stepsChanged(m_session.steps());
    m_clock.start();
    tick();
}

void GameController::startGame(Status status) {
    if (!m_hasPicture) return;
    deal(m_settings.solvableOnly);
    restartCounters();
    emit statusChanged(status);
}

void GameController::reshuffle(bool solvableOnly) {
    if (!m_session.hasBoard()) return;
    stopClock();
    deal(solvableOnly);
    restartCounters();
    emit statusChanged(Status::Reshuffled);
}

void GameController::setLevel(int level, int rows, int columns) {
    if (m_session.running()) stopClock();
    const game::GridSize size =
        game::isPresetLevel(level) ? game::kPresetSizes[level] : game::GridSize{rows, columns};
    m_session.setLevel(level, size);
    // Without a board there is nothing to deal yet; the next picture deals at this size.
    if (m_session.hasBoard()) deal(m_settings.solvableOnly);
    restartCounters();
    emit levelChanged(level);
}

void GameController::tick() {
    // The text shows the count reached so far; the session then advances it.
    if (const std::optional<unsigned> shown = m_session.tick()) {
        m_shownSeconds = *shown;
        emit secondsShown(*shown);
    }
}

void GameController::requestMove(int row, int column, int slideMs) {
    announce(m_session.click(row, column), slideMs);
}

void GameController::undo(int slideMs) { announce(m_session.undo(), slideMs); }

void GameController::redo(int slideMs) { announce(m_session.redo(), slideMs); }

void GameController::announce(const game::ClickResult& result, int slideMs) {
    if (result.outcome == game::ClickResult::Ignored) return;
    if (result.started) emit statusChanged(Status::Running);
    if (result.outcome == game::ClickResult::Moved) {
        emit moved(result.move, result.completed, slideMs);
        emit stepsChanged(m_session.steps());
    } else {
        emit refused();
    }
    emit positionChanged();
    if (!result.completed) return;
    stopClock();
    emit statusChanged(Status::Finished);
    emit completed();
}

void GameController::setNumberColor(int choice, const QColor& color) {
    m_settings.numberColor = choice;
    if (choice == settings::kCustomNumbers) m_settings.customColor = color;
}

void GameController::setSolvableOnly(bool on) {
    m_settings.solvableOnly = on;
    emit solvableOnlyChanged(on);
}
