// The board's own work: dealing, rendering, moving, and the parity test.
#include <benchmark/benchmark.h>

#include "BenchBoard.h"
#include "platform/Random.h"

namespace bench {
namespace {

// Args: rows, columns, solvable only.
void BM_BuildBoard(benchmark::State& state) {
    BenchBoard b;
    b.Deal(BoardSizePicture(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    platform::SeedRandom(1);
    const bool solvableOnly = state.range(2) != 0;
    for (auto _ : state) {
        b.board.FreeGrid();
        b.board.BuildBoard(solvableOnly);
        benchmark::DoNotOptimize(b.board.FindBlank());
    }
}
BENCHMARK(BM_BuildBoard)
    ->ArgNames({"rows", "columns", "solvable"})
    ->Args({4, 3, 0})
    ->Args({4, 3, 1})
    ->Args({10, 8, 0})
    ->Args({10, 8, 1})
    ->Unit(benchmark::kMicrosecond);

// Arg: numbers shown.
void BM_RenderBoard(benchmark::State& state) {
    BenchBoard b;
    b.Deal(BoardSizePicture(), 10, 8);
    b.board.m_showNumbers = state.range(0) != 0;
    for (auto _ : state) {
        b.board.RenderBoard();
        benchmark::DoNotOptimize(b.surfaces.board.bitmap.constBits());
    }
}
BENCHMARK(BM_RenderBoard)->ArgName("numbers")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One move (with its render) per iteration, the same tile back and forth, on 10 x 8.
void BM_MoveTile(benchmark::State& state) {
    BenchBoard b;
    b.Deal(BoardSizePicture(), 10, 8);
    b.board.m_showNumbers = true;
    for (auto _ : state) {
        const int blank = b.board.FindBlank()->position;
        const int column = blank % 8;
        const bool moved = b.board.MoveTile(blank / 8, column == 0 ? 1 : column - 1);
        benchmark::DoNotOptimize(moved);
    }
}
BENCHMARK(BM_MoveTile)->Unit(benchmark::kMicrosecond);

void BM_CheckSolvable(benchmark::State& state) {
    BenchBoard b;
    b.Deal(BoardSizePicture(), 10, 8);
    ParityInfo info;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.board.CheckSolvable(&info));
    }
}
BENCHMARK(BM_CheckSolvable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
