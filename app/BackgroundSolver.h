#pragma once
// Solves positions on a thread of its own, for a window that must never wait. The thread starts
// at the first request, never before, so a game that never deals a board never has it; the
// tables' folder is looked for, and the tables of a shape read, on that thread when a board first
// needs them (only files whose bytes are those the build made, read so that a cancel stops
// them). Requests run one after another on that thread, each with a cancel token of its own; a
// newer request cancels the one before, which then answers Cancelled, without solving when it has
// not begun. Each request gets exactly one answer, as a queued signal on the asker's thread.
// Destruction cancels and joins.
//
// The large 4 x 4 tables are read from the cache folder at the first 4 x 4 board; when they are not
// there, a thread of their own builds them (about a minute) and keeps them there, and boards are
// solved with the shipped tables meanwhile.
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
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

class BackgroundSolver : public QObject {
    Q_OBJECT

public:
    // cacheFolder: where the large 4 x 4 tables are kept; none (or an empty one) leaves them out.
    explicit BackgroundSolver(TablesFolder tablesFolder, game::SolverBudgets budgets = {},
                              QObject* parent = nullptr, TablesFolder cacheFolder = {});
    ~BackgroundSolver() override;

    // The asker's thread, as is cancel(). Asks for a solution of `position`; the id its answer
    // will carry. Never blocks.
    quint64 solve(game::Arrangement position);
    // Cancels whatever was asked: the solve running and those waiting answer Cancelled.
    void cancel();
    // The solver's thread, nullptr before the first request. Tests meet it to know that what
    // was asked before has been answered.
    QThread* solverThread() const { return m_thread.get(); }

signals:
    // A solve began on the solver's thread.
    void started(quint64 id);
    void answered(const SolverAnswer& answer);

private:
    // The solver's thread.
    void run(SolverAnswer request, const game::CancelToken& cancel);
    // The tables of every shape that fits in the board, each read at the first board that can
    // use it: a board solves with tables only blocks of itself. A 3 x 3 board reads a few
    // hundred KB instead of every table. Stops when cancelled.
    const game::PatternTables* tablesFor(const game::Arrangement& position,
                                         const game::CancelToken& cancel);
    // A file of the tables' folder, whole; nothing when it is missing, no regular file, not one
    // the build made or not of the build's size and SHA-256, or when cancelled while read.
    std::optional<std::vector<std::uint8_t>> readTableFile(const std::string& name,
                                                           const game::CancelToken& cancel);
    // At the first 4 x 4 board: the large tables from the cache folder, or their build begun;
    // later, the built tables taken once the build is done. False when cancelled while read.
    bool takeLargeTables(const game::CancelToken& cancel);

    const TablesFolder m_tablesFolder;
    const game::SolverBudgets m_budgets;
    const TablesFolder m_cacheFolder;
    // The asker's thread.
    quint64 m_lastId = 0;
    std::shared_ptr<game::CancelToken> m_lastCancel;  // the newest request's
    std::unique_ptr<QThread> m_thread;
    QObject m_onThread;  // moved to m_thread: requests are queued calls on it
    // The solver's thread.
    std::optional<QString> m_tablesDir;
    game::PatternTables m_tables;
    std::set<const game::PatternLayout*> m_tried;  // read, or found missing or invalid
    bool m_movesTried = false;
    bool m_largeTried = false;
    // The build of the large tables, on a thread of its own; what it built, once done.
    std::thread m_largeBuild;
    game::CancelToken m_largeCancel;
    std::atomic<bool> m_largeDone{false};
    std::optional<game::LargePatternSet> m_largeBuilt;
};
