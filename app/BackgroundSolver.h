#pragma once
// Solves positions on a thread of its own, for a window that must never wait. The thread starts
// at the first request, never before, so a game that never deals a board never has it; the
// tables' folder is looked for, and the tables read, on that thread when a board first needs
// them. Each request gets exactly one
// answer, as a queued signal on the asker's thread; a newer request cancels the one running,
// whose answer then says Cancelled. Destruction cancels and joins.
#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <optional>

#include "app/SolverWorker.h"

class BackgroundSolver : public QObject {
    Q_OBJECT

public:
    // cacheFolder: where the large 4 x 4 tables are kept (see SolverWorker).
    explicit BackgroundSolver(TablesFolder tablesFolder, game::SolverBudgets budgets = {},
                              QObject* parent = nullptr, TablesFolder cacheFolder = {});
    ~BackgroundSolver() override;

    // Asks for a solution of `position`; the id its answer will carry. Never blocks.
    quint64 solve(game::Arrangement position);
    // Cancels whatever was asked: the solve running and the request waiting answer Cancelled.
    void cancel();
    // The solver's thread, nullptr before the first request. Tests meet it to know that what
    // was asked before has been answered.
    QThread* solverThread() const { return m_thread.get(); }

signals:
    // A solve began on the solver's thread.
    void started(quint64 id);
    void answered(const SolverAnswer& answer);

private:
    void startThread();
    // A request that never ran is answered at once, from the event loop.
    void answerDropped(std::optional<SolverAnswer> dropped);

    const TablesFolder m_tablesFolder;
    const game::SolverBudgets m_budgets;
    const TablesFolder m_cacheFolder;
    quint64 m_lastId = 0;
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<SolverWorker> m_worker;  // lives on m_thread
};
