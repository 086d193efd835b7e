// Solving on the solver's own thread: no thread before the first request, one answer per request
// carrying what was asked, newer requests cancelling older ones, and a quick end.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "app/BackgroundSolver.h"
#include "game/Deal.h"
#include "tests/solver/SolverSupport.h"

using game::Arrangement;
using game::SolveKind;

namespace {

// Generous: a bound on a hang, never a measure of speed.
constexpr int kWaitMs = 60'000;

const QString kTables = QStringLiteral(TESSARIN_SOLVER_TABLES_DIR);

TablesFolder Folder(const QString& dir) {
    return [dir] { return dir; };
}

Arrangement Deal(int rows, int columns, std::uint32_t seed) {
    game::DealRandom random(seed);
    return game::dealTiles(rows, columns, true, random);
}

// An exhaustive search of a 2 x 8 board without a budget runs for hours: a solve that only a
// cancel ends.
game::SolverBudgets Endless() {
    game::SolverBudgets budgets;
    budgets.exhaustiveCells = 16;
    budgets.exhaustiveNodes = 0;
    return budgets;
}

// Every answer, by id, as it arrives; a request answered twice fails the test.
class AnswerLog {
public:
    explicit AnswerLog(BackgroundSolver& solver) : m_spy(&solver, &BackgroundSolver::answered) {
        QObject::connect(&solver, &BackgroundSolver::answered, [this](const SolverAnswer& a) {
            EXPECT_TRUE(m_answers.emplace(a.id, a).second) << "answered twice: " << a.id;
        });
    }
    const SolverAnswer& waitFor(quint64 id) {
        while (!m_answers.count(id)) {
            if (!m_spy.wait(kWaitMs)) break;
        }
        EXPECT_TRUE(m_answers.count(id)) << "no answer for " << id;
        return m_answers[id];
    }
    size_t count() const { return m_answers.size(); }

private:
    QSignalSpy m_spy;
    std::map<quint64, SolverAnswer> m_answers;
};

void CopyTable(const QTemporaryDir& folder, const QString& name) {
    ASSERT_TRUE(QFile::copy(kTables + u'/' + name, folder.filePath(name)));
}

void WriteTable(const QTemporaryDir& folder, const QString& name,
                const std::vector<std::uint8_t>& bytes) {
    QFile file(folder.filePath(name));
    QFile::remove(file.fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())),
        static_cast<qint64>(bytes.size()));
}

// A forgery that passes every check of the file's own: every cost of a shape's tables tripled
// (still of its tiles' Manhattan distance's parity, never below it) and the checksum made again.
std::vector<std::uint8_t> Tripled(int rows, int columns) {
    const game::PatternLayout& layout = *game::patternLayoutFor(rows, columns);
    const std::vector<std::uint8_t> good =
        solvertest::builtFile(game::PatternTables::fileName(layout));
    std::vector<std::vector<std::uint8_t>> tables;
    auto end = good.end() - 8;
    for (auto tiles = layout.tables.rbegin(); tiles != layout.tables.rend(); ++tiles) {
        const auto count = static_cast<std::ptrdiff_t>(
            game::placementCount(rows * columns, static_cast<int>(tiles->size())));
        tables.insert(tables.begin(), std::vector<std::uint8_t>(end - count, end));
        end -= count;
    }
    for (auto& table : tables) {
        for (std::uint8_t& cost : table) cost = static_cast<std::uint8_t>(cost * 3);
    }
    return game::PatternTables::encodeFile(layout, tables);
}

void WaitStarted(QSignalSpy& started, quint64 id) {
    while (started.isEmpty() || started.last().at(0).toULongLong() != id) {
        ASSERT_TRUE(started.wait(kWaitMs)) << "solve " << id << " never started";
    }
}

TEST(BackgroundSolver, StartsItsThreadAtTheFirstRequestAndAnswersWhatWasAsked) {
    QTemporaryDir empty;
    const struct {
        const char* what;
        QString tables;
        SolveKind kind;
    } cases[] = {
        {"tables in place", kTables, SolveKind::Optimal},
        {"no tables", empty.path(), SolveKind::Near},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BackgroundSolver solver(Folder(c.tables));
        AnswerLog log(solver);
        EXPECT_EQ(solver.solverThread(), nullptr);
        // A shape whose proof needs its tables.
        const Arrangement position = Deal(3, 4, 8);
        const quint64 id = solver.solve(position);
        EXPECT_NE(solver.solverThread(), nullptr);
        const SolverAnswer& answer = log.waitFor(id);
        EXPECT_EQ(answer.position, position);
        EXPECT_EQ(answer.solution.kind, c.kind);
        EXPECT_EQ(answer.solution.figures.tablesUsed, c.kind == SolveKind::Optimal);
        EXPECT_TRUE(solvertest::reachesGoal(position, answer.solution));
    }
}

// Nothing is looked for before the first request; each shape's tables are read at the first
// board they fit in, and kept.
TEST(BackgroundSolver, FindsTheTablesAtTheFirstRequestAndReadsEachShapeWhenABoardNeedsIt) {
    QTemporaryDir folder;
    const auto copyTable = [&](const char* name) {
        ASSERT_TRUE(QFile::copy(kTables + u'/' + QLatin1String(name),
                                folder.filePath(QLatin1String(name))));
    };
    copyTable("pattern-3x3.tbl");
    std::atomic<int> lookups = 0;
    BackgroundSolver solver([&] {
        ++lookups;
        return folder.path();
    });
    AnswerLog log(solver);
    EXPECT_EQ(lookups, 0);

    const Arrangement small = Deal(3, 3, 8);
    const SolverAnswer& first = log.waitFor(solver.solve(small));
    EXPECT_EQ(first.solution.kind, SolveKind::Optimal);
    EXPECT_TRUE(first.solution.figures.tablesUsed);

    // The 3 x 3 tables are kept once read; the 4 x 4 ones are read at the first 4 x 4 board.
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("pattern-3x3.tbl"))));
    copyTable("pattern-4x4.tbl");
    const Arrangement large =
        Arrangement::fromTiles(4, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -1, 13, 14});
    const SolverAnswer& second = log.waitFor(solver.solve(large));
    EXPECT_EQ(second.solution.kind, SolveKind::Optimal);
    EXPECT_TRUE(second.solution.figures.tablesUsed);
    EXPECT_EQ(second.solution.slides.size(), 2u);
    const SolverAnswer& again = log.waitFor(solver.solve(Deal(3, 3, 9)));
    EXPECT_TRUE(again.solution.figures.tablesUsed);
    EXPECT_EQ(lookups, 1);
}

// The moves a search may skip, shipped beside the tables, are read with them: the same optimum
// from fewer nodes.
TEST(BackgroundSolver, ReadsTheMovesASearchMaySkip) {
    const Arrangement board = Deal(4, 4, 3);
    std::vector<SolverAnswer> answers;
    for (const bool withMoves : {false, true}) {
        QTemporaryDir folder;
        for (const char* name : {"pattern-4x4.tbl", "moves.tbl"}) {
            if (!withMoves && name == std::string_view("moves.tbl")) continue;
            ASSERT_TRUE(QFile::copy(kTables + u'/' + QLatin1String(name),
                                    folder.filePath(QLatin1String(name))));
        }
        BackgroundSolver solver([&] { return folder.path(); });
        AnswerLog log(solver);
        answers.push_back(log.waitFor(solver.solve(board)));
        ASSERT_EQ(answers.back().solution.kind, SolveKind::Optimal);
    }
    EXPECT_EQ(answers[1].solution.slides.size(), answers[0].solution.slides.size());
    EXPECT_LT(answers[1].solution.figures.nodes, answers[0].solution.figures.nodes);
}

// The large 4 x 4 tables: a damaged file in the cache folder is not used; their build begins on a
// thread of its own while the shipped tables answer, and the solver's end cancels it, leaving no
// piece of a file behind. No cache folder: nothing is built.
TEST(BackgroundSolver, BuildsTheLargeTablesAsideWhileTheShippedOnesAnswer) {
    const Arrangement board = Deal(4, 4, 3);
    for (const bool withCache : {true, false}) {
        SCOPED_TRACE(withCache ? "a cache folder" : "none");
        QTemporaryDir cache;
        const QString file = cache.filePath(QString::fromStdString(game::largePatternFileName()));
        {
            QFile damaged(file);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write("TSBIG1\r\n");
        }
        {
            BackgroundSolver solver(Folder(kTables), {}, nullptr,
                                    withCache ? Folder(cache.path()) : TablesFolder{});
            AnswerLog log(solver);
            const SolverAnswer& answer = log.waitFor(solver.solve(board));
            EXPECT_EQ(answer.solution.kind, SolveKind::Optimal);
            EXPECT_TRUE(answer.solution.figures.tablesUsed);
            EXPECT_TRUE(solvertest::reachesGoal(board, answer.solution));
            // Another deal while the build goes on.
            const Arrangement next = Deal(4, 4, 4);
            const SolverAnswer& again = log.waitFor(solver.solve(next));
            EXPECT_EQ(again.solution.kind, SolveKind::Optimal);
            EXPECT_TRUE(solvertest::reachesGoal(next, again.solution));
        }
        EXPECT_EQ(QFile(file).size(), 8);
        EXPECT_FALSE(QFile::exists(file + QStringLiteral(".part")));
    }
}

// A cancel while the large tables are looked for ends the look: the next 4 x 4 board looks again.
TEST(BackgroundSolver, ACancelWhileTheLargeTablesLoadStopsTheLoad) {
    QTemporaryDir cache;
    {
        QFile damaged(cache.filePath(QString::fromStdString(game::largePatternFileName())));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("TSBIG1\r\n");
    }
    BackgroundSolver* asker = nullptr;
    std::atomic<int> lookups = 0;
    BackgroundSolver solver(Folder(kTables), {}, nullptr, [&] {
        if (++lookups == 1) asker->cancel();
        return cache.path();
    });
    asker = &solver;
    AnswerLog log(solver);
    const Arrangement board = Deal(4, 4, 3);
    EXPECT_EQ(log.waitFor(solver.solve(board)).solution.kind, SolveKind::Cancelled);
    const SolverAnswer& next = log.waitFor(solver.solve(board));
    EXPECT_EQ(next.solution.kind, SolveKind::Optimal);
    EXPECT_TRUE(solvertest::reachesGoal(board, next.solution));
    EXPECT_EQ(lookups, 2);
}

// Only the tables the build made are used: any other file in a table's place, however well
// formed, is answered as if it were missing.
TEST(BackgroundSolver, ATableWhoseBytesAreNotTheBuildsIsRefused) {
    const std::vector<std::uint8_t> moves =
        solvertest::builtFile(game::PatternTables::moveFileName());
    std::vector<game::RedundantMoves> fewer = game::PatternTables::decodeMoveFile(moves).value();
    fewer.resize(fewer.size() / 2);
    const struct {
        const char* what;
        QString name;
        std::vector<std::uint8_t> bytes;
        Arrangement position;
    } cases[] = {
        {"3 x 3 tripled", QStringLiteral("pattern-3x3.tbl"), Tripled(3, 3), Deal(3, 3, 8)},
        {"3 x 4 tripled", QStringLiteral("pattern-3x4.tbl"), Tripled(3, 4), Deal(3, 4, 8)},
        {"half the moves", QStringLiteral("moves.tbl"), game::PatternTables::encodeMoveFile(fewer),
         Deal(4, 4, 3)},
    };
    const auto answer = [](const QTemporaryDir& folder, const Arrangement& position) {
        BackgroundSolver solver(Folder(folder.path()));
        AnswerLog log(solver);
        return log.waitFor(solver.solve(position)).solution;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The files the position needs; the one of the case missing, then forged.
        QTemporaryDir without, forged;
        for (const char* name :
             {"pattern-3x3.tbl", "pattern-3x4.tbl", "pattern-4x4.tbl", "moves.tbl"}) {
            if (c.name == QLatin1String(name)) continue;
            CopyTable(without, QLatin1String(name));
            CopyTable(forged, QLatin1String(name));
        }
        WriteTable(forged, c.name, c.bytes);
        // Each forgery is one the tables' reader takes.
        game::PatternTables reader;
        EXPECT_TRUE(
            c.name == u"moves.tbl"
                ? reader.addMoveFile(c.bytes)
                : reader.addFile(*game::patternLayoutFor(c.position.rows(), c.position.columns()),
                                 c.bytes));
        const game::Solution expected = answer(without, c.position);
        const game::Solution got = answer(forged, c.position);
        EXPECT_EQ(got.kind, expected.kind);
        EXPECT_EQ(got.slides, expected.slides);
        EXPECT_EQ(got.figures.nodes, expected.figures.nodes);
        EXPECT_EQ(got.figures.tablesUsed, expected.figures.tablesUsed);
        EXPECT_TRUE(solvertest::reachesGoal(c.position, got));
    }
}

// A cancel while the tables are read ends the reading: nothing of it is kept, and the next board
// that needs a table reads its file then. The cancel comes as the first table that fits is read.
TEST(BackgroundSolver, ACancelWhileTablesLoadStopsTheLoad) {
    const struct {
        const char* what;
        QString table;
        Arrangement position;
        bool forgedAfter;
        SolveKind kind;
    } cases[] = {
        // Had the cancelled load read the table, the next board would use it; it reads the file
        // found then, which is no longer the build's.
        {"kept", QStringLiteral("pattern-3x4.tbl"), Deal(3, 4, 8), true, SolveKind::Near},
        // Had the cancelled load counted as done, the next board would go without the table.
        {"read again", QStringLiteral("pattern-3x3.tbl"), Deal(3, 3, 8), false, SolveKind::Optimal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        CopyTable(folder, c.table);
        CopyTable(folder, QStringLiteral("moves.tbl"));
        BackgroundSolver* asker = nullptr;
        // Asked on the solver's thread at the first board, just before its tables are read: the
        // asker cancels then, on its own thread, as the window does.
        BackgroundSolver solver([&] {
            QMetaObject::invokeMethod(
                asker, [&] { asker->cancel(); }, Qt::BlockingQueuedConnection);
            return folder.path();
        });
        asker = &solver;
        AnswerLog log(solver);
        EXPECT_EQ(log.waitFor(solver.solve(c.position)).solution.kind, SolveKind::Cancelled);

        if (c.forgedAfter) WriteTable(folder, c.table, Tripled(3, 4));
        const SolverAnswer& next = log.waitFor(solver.solve(c.position));
        EXPECT_EQ(next.solution.kind, c.kind);
        EXPECT_EQ(next.solution.figures.tablesUsed, !c.forgedAfter);
        EXPECT_TRUE(solvertest::reachesGoal(c.position, next.solution));
    }
}

TEST(BackgroundSolver, ANewerRequestCancelsTheRunningSolveAndDropsTheWaitingOne) {
    BackgroundSolver solver(Folder(kTables), Endless());
    AnswerLog log(solver);
    QSignalSpy started(&solver, &BackgroundSolver::started);
    const Arrangement endless = Deal(2, 8, 3), alsoEndless = Deal(2, 8, 4), quick = Deal(3, 3, 5);

    const quint64 first = solver.solve(endless);
    WaitStarted(started, first);
    const quint64 second = solver.solve(alsoEndless);
    const quint64 third = solver.solve(quick);

    // Each answer says which position it was for, so a caller tells a stale one from the rest.
    const SolverAnswer& last = log.waitFor(third);
    EXPECT_EQ(last.solution.kind, SolveKind::Optimal);
    EXPECT_EQ(last.position, quick);
    EXPECT_EQ(log.waitFor(first).solution.kind, SolveKind::Cancelled);
    EXPECT_EQ(log.waitFor(first).position, endless);
    EXPECT_EQ(log.waitFor(second).solution.kind, SolveKind::Cancelled);
    EXPECT_EQ(log.waitFor(second).position, alsoEndless);
    EXPECT_EQ(log.count(), 3u);
}

TEST(BackgroundSolver, CancelAndDestructionEndALongSolve) {
    auto solver = std::make_unique<BackgroundSolver>(Folder(kTables), Endless());
    AnswerLog log(*solver);
    QSignalSpy started(solver.get(), &BackgroundSolver::started);

    const quint64 cancelled = solver->solve(Deal(2, 8, 6));
    WaitStarted(started, cancelled);
    solver->cancel();
    EXPECT_EQ(log.waitFor(cancelled).solution.kind, SolveKind::Cancelled);

    // Still serving after a cancel; then gone in the middle of a solve, without a hang.
    const quint64 running = solver->solve(Deal(2, 8, 7));
    WaitStarted(started, running);
    solver.reset();
}

}  // namespace
