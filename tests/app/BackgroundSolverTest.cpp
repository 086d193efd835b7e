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

// An exhaustive search of a 2 x 8 board runs for hours: a solve that only a cancel ends.
game::SolverBudgets Endless() {
    game::SolverBudgets budgets;
    budgets.exhaustiveCells = 16;
    budgets.optimalNodes = 0;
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
        const Arrangement position = Deal(3, 3, 8);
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
