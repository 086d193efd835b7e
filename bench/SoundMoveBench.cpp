// A move with sound on against the same move with sound off, side by side: the board's move
// and render plus the play call the game makes for it, through the real player on SDL's dummy
// driver. Beside them, what each move cost before converted sounds were kept: reading and
// converting the WAV again.
#include <benchmark/benchmark.h>

#include <QFile>
#include <vector>

#include "BenchBoard.h"
#include "platform/Sound.h"
#include "tests/platform/WavFixtures.h"

namespace bench {
namespace {

// A short click at 22.05 kHz mono, so every conversion resamples and widens it.
const QString& MoveSound() {
    static const QString path = [] {
        const QString p = BenchDir().filePath(QStringLiteral("move.wav"));
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(platform_test::MakeWav({1, 1, 22050, 16}, 0.25)) < 0) {
            qFatal("cannot write %s", qPrintable(p));
        }
        return p;
    }();
    return path;
}

// Arg: sound on. One move (with its render) per iteration, the same tile back and forth.
void BM_MoveWithSound(benchmark::State& state) {
    BenchBoard b;
    b.dealPicture(BoardSizePicture(), 10, 8);
    b.renderer.setShowNumbers(true);
    const bool soundOn = state.range(0) != 0;
    const QString& sound = MoveSound();
    if (soundOn && !platform::soundPlayer().play(sound))
        state.SkipWithError("the sound cannot play");
    for (auto _ : state) {
        const int blank = *b.arrangement.blankIndex();
        const int column = blank % 8;
        const bool moved = b.arrangement.slide(blank / 8, column == 0 ? 1 : column - 1);
        b.renderer.drawArrangement(b.arrangement);
        if (moved && soundOn) platform::soundPlayer().play(sound);
        benchmark::DoNotOptimize(moved);
    }
}
BENCHMARK(BM_MoveWithSound)->ArgName("sound")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The play call alone, for a sound already kept: what sound on adds to every move.
void BM_PlayKeptSound(benchmark::State& state) {
    const QString& sound = MoveSound();
    if (!platform::soundPlayer().play(sound)) state.SkipWithError("the sound cannot play");
    for (auto _ : state) benchmark::DoNotOptimize(platform::soundPlayer().play(sound));
}
BENCHMARK(BM_PlayKeptSound)->Unit(benchmark::kMicrosecond);

void BM_ReadAndConvertWav(benchmark::State& state) {
    QFile file(MoveSound());
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("no sound");
    std::vector<std::uint8_t> samples;
    for (auto _ : state) {
        file.seek(0);
        benchmark::DoNotOptimize(platform::convertWav(file.readAll(), samples));
    }
}
BENCHMARK(BM_ReadAndConvertWav)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
