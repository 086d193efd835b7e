#include "app/SolverWorker.h"

#include <QFile>
#include <QMutexLocker>
#include <utility>

SolverWorker::SolverWorker(QString tablesDir, game::SolverBudgets budgets)
    : m_tablesDir(std::move(tablesDir)), m_budgets(budgets) {}

std::optional<SolverAnswer> SolverWorker::dropWaiting() {
    std::optional<SolverAnswer> dropped = std::exchange(m_waiting, std::nullopt);
    if (dropped) dropped->solution.kind = game::SolveKind::Cancelled;
    if (m_running) m_running->cancel();
    return dropped;
}

std::optional<SolverAnswer> SolverWorker::post(quint64 id, game::Arrangement position) {
    const QMutexLocker lock(&m_mutex);
    std::optional<SolverAnswer> dropped = dropWaiting();
    m_waiting.emplace();
    m_waiting->id = id;
    m_waiting->position = std::move(position);
    return dropped;
}

std::optional<SolverAnswer> SolverWorker::cancelAll() {
    const QMutexLocker lock(&m_mutex);
    return dropWaiting();
}

const game::PatternTables* SolverWorker::tablesFor(const game::Arrangement& position) {
    if (position.rows() < 3 || position.columns() < 3) return nullptr;
    if (!m_tables) {
        m_tables =
            game::PatternTables::loadFromDirectory(QFile::encodeName(m_tablesDir).toStdString());
    }
    return m_tables->empty() ? nullptr : &*m_tables;
}

void SolverWorker::run() {
    SolverAnswer answer;
    const auto token = std::make_shared<game::CancelToken>();
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_waiting) return;
        answer = std::exchange(m_waiting, std::nullopt).value();
        m_running = token;
    }
    emit started(answer.id);
    answer.solution =
        game::solvePuzzle(answer.position, tablesFor(answer.position), token.get(), m_budgets);
    {
        const QMutexLocker lock(&m_mutex);
        m_running.reset();
    }
    emit answered(answer);
}
