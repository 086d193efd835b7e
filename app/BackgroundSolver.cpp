#include "app/BackgroundSolver.h"

BackgroundSolver::BackgroundSolver(TablesFolder tablesFolder, game::SolverBudgets budgets,
                                   QObject* parent, TablesFolder cacheFolder)
    : QObject(parent),
      m_tablesFolder(std::move(tablesFolder)),
      m_budgets(budgets),
      m_cacheFolder(std::move(cacheFolder)) {}

BackgroundSolver::~BackgroundSolver() {
    if (!m_thread) return;
    m_worker->cancelAll();
    m_thread->quit();
    m_thread->wait();
    // The thread has ended, so the worker handles no more events and may go from here.
    m_worker.reset();
}

void BackgroundSolver::startThread() {
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("solver"));
    m_worker = std::make_unique<SolverWorker>(m_tablesFolder, m_budgets, m_cacheFolder);
    m_worker->moveToThread(m_thread.get());
    connect(m_worker.get(), &SolverWorker::started, this, &BackgroundSolver::started);
    connect(m_worker.get(), &SolverWorker::answered, this, &BackgroundSolver::answered);
    // The window's thread comes first where the system honours thread priorities.
    m_thread->start(QThread::LowPriority);
}

quint64 BackgroundSolver::solve(game::Arrangement position) {
    if (!m_thread) startThread();
    const quint64 id = ++m_lastId;
    answerDropped(m_worker->post(id, std::move(position)));
    QMetaObject::invokeMethod(m_worker.get(), &SolverWorker::run, Qt::QueuedConnection);
    return id;
}

void BackgroundSolver::cancel() {
    if (m_worker) answerDropped(m_worker->cancelAll());
}

void BackgroundSolver::answerDropped(std::optional<SolverAnswer> dropped) {
    if (!dropped) return;
    QMetaObject::invokeMethod(
        this, [this, answer = std::move(*dropped)] { emit answered(answer); },
        Qt::QueuedConnection);
}
