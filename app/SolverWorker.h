#pragma once
// The solver's side of the background solve: an object that lives on the solver's own thread,
// looks for the pattern tables' folder and reads the tables of a shape there the first time a
// board needs them (only files whose bytes are those the build made, read so that a cancel
// stops them), and solves one request at a time. Requests and cancels come from any thread
// through a small slot guarded by a mutex that is never held while solving, so whoever asks never
// waits for a solve.
#include <QMutex>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/Arrangement.h"
#include "solver/CancelToken.h"
#include "solver/PatternTables.h"
#include "solver/Solver.h"

// Where the pattern tables are; asked on the solver's thread when a board first needs them, so
// that nothing, not even the folder, is looked for before.
using TablesFolder = std::function<QString()>;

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
    SolverWorker(TablesFolder tablesFolder, game::SolverBudgets budgets);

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

    // The tables of every shape that fits in the board, each read at the first board that can
    // use it: a board solves with tables only blocks of itself. A 3 x 3 board reads a few
    // hundred KB instead of every table. Stops when cancelled.
    const game::PatternTables* tablesFor(const game::Arrangement& position,
                                         const game::CancelToken& cancel);
    // A file of the tables' folder, whole; nothing when it is missing, no regular file, not one
    // the build made or not of the build's size and SHA-256, or when cancelled while read.
    std::optional<std::vector<std::uint8_t>> readTableFile(const std::string& name,
                                                           const game::CancelToken& cancel);

    const TablesFolder m_tablesFolder;
    const game::SolverBudgets m_budgets;
    // The worker's thread only.
    std::optional<QString> m_tablesDir;
    game::PatternTables m_tables;
    std::set<const game::PatternLayout*> m_tried;  // read, or found missing or invalid
    bool m_movesTried = false;

    QMutex m_mutex;                         // guards the two below
    std::optional<SolverAnswer> m_waiting;  // its solution not yet found
    std::shared_ptr<game::CancelToken> m_running;
};
