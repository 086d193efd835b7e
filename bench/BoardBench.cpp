// The board's own work: cutting and dealing, drawing, moving, a frame of a sliding tile, and the
// parity test.
#include <benchmark/benchmark.h>

#include "BenchBoard.h"
#include "board/BoardWidget.h"
#include "game/GameSession.h"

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

// One frame of a tile sliding into the gap as the board widget paints it, over the two cells
// the slide covers, on 10 x 8 with numbers. Args: device pixel ratio in percent.
void BM_SlideFrame(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100;
    BenchBoard b;
    b.renderer.setDevicePixelRatio(ratio);
    b.renderer.setShowNumbers(true);
    b.dealPicture(boardSizePicture(), 10, 8);
    game::GameSession session;
    session.setLevel(game::kCustomLevel, {10, 8});
    session.deal(false);
    session.setArrangement(b.arrangement);
    const int gap = *b.arrangement.blankIndex();
    const int column = gap % 8;
    const game::ClickResult moved = session.click(gap / 8, column == 0 ? 1 : column - 1);
    b.renderer.drawChanges(session.arrangement());
    BoardWidget widget(session, b.renderer);
    widget.slideTile(moved.move.from, moved.move.to, 100);
    const QRegion area =
        QRegion(b.renderer.cellRect(moved.move.from)) + b.renderer.cellRect(moved.move.to);
    QImage screen(qRound(240 * ratio), qRound(320 * ratio), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    double progress = 0;
    for (auto _ : state) {
        progress = progress >= 0.9 ? 0.05 : progress + 0.1;
        widget.setSlideProgress(progress);
        widget.render(&screen, QPoint(), area);
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_SlideFrame)->ArgName("ratio%")->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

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
