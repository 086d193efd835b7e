// The board's own work: cutting and dealing, drawing, moving, and the parity test.
#include <benchmark/benchmark.h>

#include "BenchBoard.h"

namespace bench {
namespace {

// Args: rows, columns, solvable only.
void BM_BuildBoard(benchmark::State& state) {
    BenchBoard b;
    b.dealPicture(boardSizePicture(), static_cast<int>(state.range(0)),
                  static_cast<int>(state.range(1)));
    b.random.seed(1);
    const int rows = static_cast<int>(state.range(0));
    const int columns = static_cast<int>(state.range(1));
    const bool solvableOnly = state.range(2) != 0;
    // What a new deal costs the window: the tiles cut again, the deal, the board drawn.
    for (auto _ : state) {
        b.renderer.cutTiles(rows, columns);
        b.arrangement = game::dealTiles(rows, columns, solvableOnly, b.random);
        b.renderer.drawArrangement(b.arrangement);
        benchmark::DoNotOptimize(b.renderer.board().constBits());
    }
}
BENCHMARK(BM_BuildBoard)
    ->ArgNames({"rows", "columns", "solvable"})
    ->Args({4, 3, 0})
    ->Args({4, 3, 1})
    ->Args({10, 8, 0})
    ->Args({10, 8, 1})
    ->Unit(benchmark::kMicrosecond);

// Args: numbers shown, device pixel ratio in percent.
void BM_RenderBoard(benchmark::State& state) {
    BenchBoard b;
    b.renderer.setDevicePixelRatio(static_cast<qreal>(state.range(1)) / 100);
    b.dealPicture(boardSizePicture(), 10, 8);
    b.renderer.setShowNumbers(state.range(0) != 0);
    for (auto _ : state) {
        b.renderer.drawArrangement(b.arrangement);
        benchmark::DoNotOptimize(b.renderer.board().constBits());
    }
}
BENCHMARK(BM_RenderBoard)
    ->ArgNames({"numbers", "ratio%"})
    ->ArgsProduct({{0, 1}, {100, 150, 200}})
    ->Unit(benchmark::kMicrosecond);

// One move (with its render) per iteration, the same tile back and forth, on 10 x 8 with
// numbers. Args: only the changed cells drawn (else the whole board), device pixel ratio in
// percent.
void BM_MoveTile(benchmark::State& state) {
    BenchBoard b;
    b.renderer.setDevicePixelRatio(static_cast<qreal>(state.range(1)) / 100);
    b.dealPicture(boardSizePicture(), 10, 8);
    b.renderer.setShowNumbers(true);
    b.renderer.drawArrangement(b.arrangement);
    const bool changesOnly = state.range(0) != 0;
    for (auto _ : state) {
        const int blank = *b.arrangement.blankIndex();
        const int column = blank % 8;
        const bool moved = b.arrangement.slide(blank / 8, column == 0 ? 1 : column - 1);
        if (changesOnly) {
            benchmark::DoNotOptimize(b.renderer.drawChanges(b.arrangement));
        } else {
            b.renderer.drawArrangement(b.arrangement);
        }
        benchmark::DoNotOptimize(moved);
    }
}
BENCHMARK(BM_MoveTile)
    ->ArgNames({"changes", "ratio%"})
    ->ArgsProduct({{0, 1}, {100, 200}})
    ->Unit(benchmark::kMicrosecond);

void BM_CheckSolvable(benchmark::State& state) {
    BenchBoard b;
    b.dealPicture(boardSizePicture(), 10, 8);
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.arrangement.parity());
    }
}
BENCHMARK(BM_CheckSolvable)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
