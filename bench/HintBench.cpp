// A hint from the player's request to the cell to flash, through the real background solver: at
// the deal of each size (the deal's solve included), and the first of a run, which also starts
// the solver's thread and reads the tables. Then a hint along a plan already in hand against
// solving the position again, as a design without plans would at every hint, and the cost of
// keeping a plan of a large board.
#include <benchmark/benchmark.h>

#include <QEventLoop>

#include "app/SolverController.h"
#include "game/Deal.h"
#include "solver/Plan.h"

namespace {

const TablesFolder kTables = [] { return QStringLiteral(TESSARIN_SOLVER_TABLES_DIR); };

// Asks for a hint and spins the event loop until it comes.
int hint(SolverController& controller) {
    QEventLoop loop;
    int cell = -1;
    const auto connection =
        QObject::connect(&controller, &SolverController::hintReady, &loop, [&](int hinted) {
            cell = hinted;
            loop.quit();
        });
    if (controller.requestHint()) loop.exec();
    QObject::disconnect(connection);
    return cell;
}

void deal(game::GameSession& session, SolverController& controller) {
    session.deal(true);
    controller.sessionChanged();
}

// A hint pressed at the deal, before the deal's solve has begun: the longest a player waits,
// deal and solve included. Pressed later, the plan is in hand and BM_HintAlongAPlan applies.
void BM_HintAtTheDeal(benchmark::State& state) {
    game::GameSession session(1);
    session.setLevel(game::kCustomLevel,
                     {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    SolverController controller(session, kTables);
    deal(session, controller);
    hint(controller);  // the thread and the tables, measured below
    for (auto _ : state) {
        deal(session, controller);
        benchmark::DoNotOptimize(hint(controller));
    }
}
// Ten deals of each size: the optimal solves of 4 x 4 deals vary by orders of magnitude.
BENCHMARK(BM_HintAtTheDeal)
    ->ArgNames({"rows", "columns"})
    ->Args({3, 3})
    ->Args({4, 3})
    ->Args({4, 4})
    ->Args({6, 4})
    ->Args({8, 6})
    ->Args({10, 8})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FirstHintOfARun(benchmark::State& state) {
    for (auto _ : state) {
        game::GameSession session(1);
        session.setLevel(0, game::kPresetSizes[0]);
        SolverController controller(session, kTables);
        deal(session, controller);
        benchmark::DoNotOptimize(hint(controller));
    }
}
BENCHMARK(BM_FirstHintOfARun)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The positions of a solution from a deal of the given size, and the plan they make.
struct PlannedDeal {
    game::PatternTables tables;
    game::Solution solution;
    std::vector<game::Arrangement> positions;  // from the deal, before each move
    game::Plan plan;
};

PlannedDeal planADeal(int rows, int columns) {
    PlannedDeal planned;
    planned.tables = game::PatternTables::loadFromDirectory(TESSARIN_SOLVER_TABLES_DIR);
    game::DealRandom random(3);
    game::Arrangement position = game::dealTiles(rows, columns, true, random);
    planned.solution = game::solvePuzzle(position, &planned.tables);
    planned.plan = game::Plan(position, planned.solution);
    for (game::Direction slide : planned.solution.slides) {
        planned.positions.push_back(position);
        game::applySlide(position, slide);
    }
    return planned;
}

void BM_HintAlongAPlan(benchmark::State& state) {
    const PlannedDeal planned =
        planADeal(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(planned.plan.step(planned.positions[i]));
        i = (i + 1) % planned.positions.size();
    }
    state.counters["plan_moves"] = planned.plan.length();
}
BENCHMARK(BM_HintAlongAPlan)->ArgNames({"rows", "columns"})->Args({4, 4})->Args({10, 8});

void BM_HintBySolvingAgain(benchmark::State& state) {
    const PlannedDeal planned =
        planADeal(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::solvePuzzle(planned.positions[i], &planned.tables));
        i = (i + 1) % planned.positions.size();
    }
}
BENCHMARK(BM_HintBySolvingAgain)
    ->ArgNames({"rows", "columns"})
    ->Args({4, 4})
    ->Args({10, 8})
    ->Unit(benchmark::kMicrosecond);

void BM_PlanOfALargeBoard(benchmark::State& state) {
    const PlannedDeal planned = planADeal(10, 8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::Plan(planned.positions.front(), planned.solution));
    }
    state.counters["plan_moves"] = planned.plan.length();
}
BENCHMARK(BM_PlanOfALargeBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
