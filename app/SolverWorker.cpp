#include "app/SolverWorker.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/SolverTableDigests.h"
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

}  // namespace

SolverWorker::SolverWorker(TablesFolder tablesFolder, game::SolverBudgets budgets)
    : m_tablesFolder(std::move(tablesFolder)), m_budgets(budgets) {}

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

const game::PatternTables* SolverWorker::tablesFor(const game::Arrangement& position,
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
    // The moves a search may skip serve every shape: read with the first tables.
    if (!m_movesTried) {
        const auto bytes = readTableFile(game::PatternTables::moveFileName(), cancel);
        if (cancel.cancelled()) return nullptr;
        if (bytes) m_tables.addMoveFile(*bytes);
        m_movesTried = true;
    }
    return m_tables.empty() ? nullptr : &m_tables;
}

std::optional<std::vector<std::uint8_t>> SolverWorker::readTableFile(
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
    answer.solution = game::solvePuzzle(answer.position, tablesFor(answer.position, *token),
                                        token.get(), m_budgets);
    {
        const QMutexLocker lock(&m_mutex);
        m_running.reset();
    }
    emit answered(answer);
}
