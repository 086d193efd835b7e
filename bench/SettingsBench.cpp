// Puzzle.ini at start (load) and at quit (save): an ordinary file, and one just under the size
// limit that the game still reads and rewrites, grown by many entries of another section.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/SettingsStore.h"

namespace {

const QByteArray kOrdinary =
    "[Basic]\nLevel=4\nCustomLineNum=7\nCustomRowNum=5\nRunTimes=41\nShowNum=1\nNumColor=4\n"
    "EnableSound=1\nCheckAchievable=1\nPicPath=/home/player/Pictures/valley.jpg\n\n\n"
    "[Colors]\nCustomNumColor=65280\n\n\n"
    "[Sounds]\nMove=/home/player/Sounds/MOVE.wav\nClick=/home/player/Sounds/CLICK.wav\n"
    "Finish=/home/player/Sounds/FINISH.wav\n";

// The ordinary keys, then a section of other entries up to `bytes` in all.
QByteArray SettingsFile(qsizetype bytes) {
    QByteArray text = kOrdinary;
    if (text.size() >= bytes) return text;
    text += "\n\n[History]\n";
    for (int i = 0;; ++i) {
        const QByteArray line = "Picture" + QByteArray::number(i) +
                                "=/home/player/Pictures/holidays/picture-" + QByteArray::number(i) +
                                ".jpg\n";
        if (text.size() + line.size() > bytes) break;
        text += line;
    }
    return text;
}

// Arg: the file's size in KiB; 4095 is just under the 4 MiB the game still reads.
class SettingsFileBench : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State& state) override {
        m_path = m_dir.filePath(QStringLiteral("Puzzle.ini"));
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(SettingsFile(state.range(0) * 1024)) < 0) {
            qFatal("cannot write %s", qPrintable(m_path));
        }
    }
    settings::SettingsStore Store() const {
        return settings::SettingsStore(m_path, m_dir.filePath(QStringLiteral("Sounds/")));
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

BENCHMARK_DEFINE_F(SettingsFileBench, Load)(benchmark::State& state) {
    const settings::SettingsStore store = Store();
    for (auto _ : state) {
        const settings::Settings s = store.load();
        benchmark::DoNotOptimize(s.runCount);
    }
}
BENCHMARK_REGISTER_F(SettingsFileBench, Load)
    ->ArgName("KiB")
    ->Arg(1)
    ->Arg(4095)
    ->Unit(benchmark::kMillisecond);

// Every save writes the same keys again; only the run count changes.
BENCHMARK_DEFINE_F(SettingsFileBench, Save)(benchmark::State& state) {
    const settings::SettingsStore store = Store();
    const settings::Settings s = store.load();
    for (auto _ : state) store.save(s);
}
BENCHMARK_REGISTER_F(SettingsFileBench, Save)
    ->ArgName("KiB")
    ->Arg(1)
    ->Arg(4095)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
