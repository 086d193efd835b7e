#pragma once
// The solver's side of the background solve: an object that lives on the solver's own thread,
// reads the pattern tables there the first time a board needs them, and solves one request at a
// time. Requests and cancels come from any thread through a small slot guarded by a mutex that
// is never held while solving, so whoever asks never waits for a solve.
#include <QMutex>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "game/Arrangement.h"
#include "game/CancelToken.h"
#include "game/PatternTables.h"
#include "game/Solver.h"

// The solver's answer to one request, with what it was asked, so that the asker can tell
// whether it is still wanted.
struct SolverAnswer {
    quint64 id = 0;
    game::Arrangement position;
    game::Solution solution;
};

class SolverWorker : public QObject {
    Q_OBJECT

public:
    SolverWorker(QString tablesDir, game::SolverBudgets budgets);

    // Any thread. The request waits for run(); a solve running is cancelled, since a newer
    // request wins. One already waiting never runs: its answer, Cancelled, is returned.
    std::optional<SolverAnswer> post(quint64 id, game::Arrangement position);
    // Any thread. Cancels the solve running and drops the request waiting, returning its answer.
    std::optional<SolverAnswer> cancelAll();

    // The worker's thread: solves the request waiting, if any, and answers it.
    void run();

signals:
    void started(quint64 id);
    void answered(const SolverAnswer& answer);

private:
    std::optional<SolverAnswer> dropWaiting();

    // Read at the first board that can use them: every board of at least 3 x 3 finishes with
    // a block the tables solve.
    const game::PatternTables* tablesFor(const game::Arrangement& position);

    const QString m_tablesDir;
    const game::SolverBudgets m_budgets;
    std::optional<game::PatternTables> m_tables;  // the worker's thread only

    QMutex m_mutex;                         // guards the two below
    std::optional<SolverAnswer> m_waiting;  // its solution not yet found
    std::shared_ptr<game::CancelToken> m_running;
};
