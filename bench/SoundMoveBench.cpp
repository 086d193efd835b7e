// A move with sound on against the same move with sound off, side by side: the board's move
// and render plus the play call the game makes for it, through the real player on SDL's dummy
// driver. Beside them, what each move cost before converted sounds were kept: reading and
// converting the WAV again. Then the two WAVs of a few hundred bytes that declare 1 Hz, each
// hundreds of seconds of sound: what converting one costs, and a move when both are set.
#include <benchmark/benchmark.h>

#include <QFile>
#include <algorithm>
#include <vector>

#include "BenchBoard.h"
#include "platform/Sound.h"
#include "tests/platform/WavFixtures.h"

namespace bench {
namespace {

// A short click at 22.05 kHz mono, so every conversion resamples and widens it.
const QString& moveSound() {
    static const QString path = [] {
        const QString p = benchDir().filePath(QStringLiteral("move.wav"));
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
    b.dealPicture(boardSizePicture(), 10, 8);
    b.renderer.setShowNumbers(true);
    const bool soundOn = state.range(0) != 0;
    const QString& sound = moveSound();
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
    const QString& sound = moveSound();
    if (!platform::soundPlayer().play(sound)) state.SkipWithError("the sound cannot play");
    for (auto _ : state) benchmark::DoNotOptimize(platform::soundPlayer().play(sound));
}
BENCHMARK(BM_PlayKeptSound)->Unit(benchmark::kMicrosecond);

void BM_ReadAndConvertWav(benchmark::State& state) {
    QFile file(moveSound());
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("no sound");
    std::vector<std::uint8_t> samples;
    for (auto _ : state) {
        file.seek(0);
        benchmark::DoNotOptimize(platform::convertWav(file.readAll(), samples));
    }
}
BENCHMARK(BM_ReadAndConvertWav)->Unit(benchmark::kMicrosecond);

// The fuzzer's findings, kept in the test corpus.
struct OneHertzWav {
    const char* label;
    const char* file;
};
constexpr OneHertzWav kOneHertzWavs[] = {
    {"8-bit mono 1 Hz, 424 B", "oom-853613f1f857823e3a836f820752e3065288b75a"},
    {"16-bit stereo 1 Hz, 1845 B", "oom-b65734db72d26ef502a83b4aae4028ac3fa59d53"},
};

QByteArray oneHertzBytes(const OneHertzWav& wav) {
    QFile file(QStringLiteral(TESSARIN_FUZZ_CORPUS "/wav/") + QString::fromLatin1(wav.file));
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", wav.file);
    return file.readAll();
}

// Arg: which file. Time and peak memory of one conversion, and what the result keeps.
void BM_ConvertOneHertzWav(benchmark::State& state) {
    const OneHertzWav& wav = kOneHertzWavs[state.range(0)];
    state.SetLabel(wav.label);
    const QByteArray bytes = oneHertzBytes(wav);
    long long peakAbove = 0;
    size_t kept = 0;
    for (auto _ : state) {
        resetPeakResident();
        const long long before = residentBytes();
        std::vector<std::uint8_t> samples;
        benchmark::DoNotOptimize(platform::convertWav(bytes, samples));
        peakAbove = std::max(peakAbove, peakResidentBytes() - before);
        kept = samples.capacity();
    }
    state.counters["peak_MB"] = peakAbove / 1e6;
    state.counters["kept_MB"] = kept / 1e6;
}
BENCHMARK(BM_ConvertOneHertzWav)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A move with sound on when the move and click sounds are those two files: each move plays one,
// as a player clicking and moving would alternate them.
void BM_MoveWithTwoOneHertzSounds(benchmark::State& state) {
    QStringList paths;
    for (const OneHertzWav& wav : kOneHertzWavs) {
        const QString p = benchDir().filePath(QString::fromLatin1(wav.file) + ".wav");
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly) || file.write(oneHertzBytes(wav)) < 0) {
            qFatal("cannot write %s", qPrintable(p));
        }
        paths << p;
    }
    platform::WavPlayer& player = platform::realSoundPlayer();
    for (const QString& p : paths) player.play(p);
    resetPeakResident();
    const long long before = residentBytes();
    const int conversions = player.conversions();
    int moves = 0;
    for (auto _ : state) benchmark::DoNotOptimize(player.play(paths[moves++ % 2]));
    state.counters["conversions_per_move"] =
        double(player.conversions() - conversions) / std::max(moves, 1);
    state.counters["peak_MB"] = (peakResidentBytes() - before) / 1e6;
}
BENCHMARK(BM_MoveWithTwoOneHertzSounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
