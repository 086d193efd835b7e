#include "app/BackgroundSolver.h"

#include <unistd.h>

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "app/SolverTableDigests.h"
#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "solver/PatternLayout.h"

namespace {

// A table is read and hashed a piece at a time, with a look at the cancel request before each:
// a quit while tables load waits for one piece at most.
constexpr qint64 kReadPieceBytes = 1 << 20;

const ShippedSolverTable* shippedTable(const std::string& name) {
    const std::span<const ShippedSolverTable> shipped = shippedSolverTables();
    const auto it = std::find_if(shipped.begin(), shipped.end(),
                                 [&](const ShippedSolverTable& t) { return name == t.name; });
    return it == shipped.end() ? nullptr : &*it;
}

bool fitsIn(const game::PatternLayout& layout, int rows, int columns) {
    return (layout.rows <= rows && layout.columns <= columns) ||
           (layout.columns <= rows && layout.rows <= columns);
}

// The cache folder and the tables in it are used only while nobody but the player can change them,
// as the picture cache treats that folder: anyone else could leave tables there that make the
// search's answers too short.
bool playersOnly(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isSymLink() && info.ownerId() == ::getuid() &&
           !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

}  // namespace

BackgroundSolver::BackgroundSolver(TablesFolder tablesFolder, game::SolverBudgets budgets,
                                   QObject* parent, TablesFolder cacheFolder)
    : QObject(parent),
      m_tablesFolder(std::move(tablesFolder)),
      m_budgets(budgets),
      m_cacheFolder(std::move(cacheFolder)) {}

BackgroundSolver::~BackgroundSolver() {
    if (!m_thread) return;
    cancel();
    m_largeCancel.cancel();
    // What is still queued answers Cancelled at once; the solve running stops within a poll.
    m_thread->quit();
    m_thread->wait();
    if (m_largeBuild.joinable()) m_largeBuild.join();
}

quint64 BackgroundSolver::solve(game::Arrangement position) {
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("solver"));
        m_onThread.moveToThread(m_thread.get());
        // The window's thread comes first where the system honours thread priorities.
        m_thread->start(QThread::LowPriority);
    }
    // A newer request wins.
    cancel();
    m_lastCancel = std::make_shared<game::CancelToken>();
    SolverAnswer request{++m_lastId, std::move(position), {}};
    QMetaObject::invokeMethod(
        &m_onThread,
        [this, request = std::move(request), cancel = m_lastCancel] { run(request, *cancel); },
        Qt::QueuedConnection);
    return m_lastId;
}

void BackgroundSolver::cancel() {
    if (m_lastCancel) m_lastCancel->cancel();
}

void BackgroundSolver::run(SolverAnswer request, const game::CancelToken& cancel) {
    if (cancel.cancelled()) {
        request.solution.kind = game::SolveKind::Cancelled;
    } else {
        QMetaObject::invokeMethod(
            this, [this, id = request.id] { emit started(id); }, Qt::QueuedConnection);
        request.solution = game::solvePuzzle(request.position, tablesFor(request.position, cancel),
                                             &cancel, m_budgets);
    }
    QMetaObject::invokeMethod(
        this, [this, answer = std::move(request)] { emit answered(answer); }, Qt::QueuedConnection);
}

const game::PatternTables* BackgroundSolver::tablesFor(const game::Arrangement& position,
                                                       const game::CancelToken& cancel) {
    // A load that a cancel cuts short counts as not tried: the next board that needs the table
    // reads it.
    for (const game::PatternLayout& layout : game::patternLayouts()) {
        if (!fitsIn(layout, position.rows(), position.columns()) || m_tried.count(&layout))
            continue;
        const auto bytes = readTableFile(game::PatternTables::fileName(layout), cancel);
        const bool added = bytes && m_tables.addFile(layout, *bytes, &cancel);
        if (!added && cancel.cancelled()) return nullptr;
        m_tried.insert(&layout);
    }
    if (position.rows() == 4 && position.columns() == 4 && !takeLargeTables(cancel)) return nullptr;
    // The moves a search may skip serve every shape: read with the first tables.
    if (!m_movesTried) {
        const auto bytes = readTableFile(game::PatternTables::moveFileName(), cancel);
        if (cancel.cancelled()) return nullptr;
        if (bytes) m_tables.addMoveFile(*bytes);
        m_movesTried = true;
    }
    return m_tables.empty() ? nullptr : &m_tables;
}

std::optional<std::vector<std::uint8_t>> BackgroundSolver::readTableFile(
    const std::string& name, const game::CancelToken& cancel) {
    if (!m_tablesDir) m_tablesDir = m_tablesFolder ? m_tablesFolder() : QString();
    const ShippedSolverTable* shipped = shippedTable(name);
    if (m_tablesDir->isEmpty() || !shipped) return std::nullopt;
    // Regular files only: a pipe or a device in their place would block or never end. A file of
    // another size than the build's is not the build's, and is not read at all.
    QFile file;
    const QString path = QDir(*m_tablesDir).filePath(QString::fromStdString(name));
    if (!platform::openRegularFile(path, file) || file.size() != shipped->bytes)
        return std::nullopt;
    // The bytes hashed are the bytes the tables are then taken from, so nothing can change in
    // between; read straight into them, with no third copy at the peak.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qint64 at = 0; at < file.size(); at += kReadPieceBytes) {
        if (cancel.cancelled()) return std::nullopt;
        const qint64 piece = std::min(kReadPieceBytes, file.size() - at);
        char* const into = reinterpret_cast<char*>(bytes.data()) + at;
        if (file.read(into, piece) != piece) return std::nullopt;
        hash.addData(QByteArrayView(into, piece));
    }
    if (hash.result().toHex() != QByteArrayView(shipped->sha256)) return std::nullopt;
    return bytes;
}

bool BackgroundSolver::takeLargeTables(const game::CancelToken& cancel) {
    if (!m_largeTried) {
        m_largeTried = true;
        const QString folder = m_cacheFolder ? m_cacheFolder() : QString();
        if (folder.isEmpty() || !platform::makePrivateDir(folder) || !playersOnly(folder))
            return true;
        const QString file =
            QDir(folder).filePath(QString::fromStdString(game::largePatternFileName()));
        const std::string path = file.toStdString();
        if (playersOnly(file)) {
            std::optional<game::LargePatternSet> read =
                game::readLargePatternFile(path, game::largePatternSpecs(), &cancel);
            if (read) {
                m_tables.addLargeSet(std::move(*read));
                return true;
            }
            // Cut short: read again at the next 4 x 4 board.
            if (cancel.cancelled()) {
                m_largeTried = false;
                return false;
            }
        }
        // Half the machine, so that the game and the solves around it keep theirs.
        const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
        m_largeBuild = std::thread([this, path, threads] {
            try {
                std::optional<game::LargePatternSet> built =
                    game::buildLargePatternSet(threads, &m_largeCancel);
                if (built)
                    game::writeLargePatternFile(path, game::encodeLargePatternFile(built->tables));
                m_largeBuilt = std::move(built);
            } catch (const std::bad_alloc&) {
                // Too little memory for the build: the shipped tables go on serving alone.
            }
            m_largeDone.store(true, std::memory_order_release);
        });
        return true;
    }
    if (m_largeBuild.joinable() && m_largeDone.load(std::memory_order_acquire)) {
        m_largeBuild.join();
        if (m_largeBuilt) m_tables.addLargeSet(std::move(*m_largeBuilt));
        m_largeBuilt.reset();
    }
    return true;
}
