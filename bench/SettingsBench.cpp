// Puzzle.ini at start (load) and at quit (save): an ordinary file, and one just under the size
// limit that the game still reads and rewrites, grown by many entries of another section.
// Records.ini when the records box opens (load) and when a finished game counts (add, which
// the window waits for): records of one level, and of every level and custom size.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "settings/RecordsStore.h"
#include "settings/SettingsStore.h"

namespace {

const QByteArray kOrdinary =
    "[Basic]\nLevel=4\nCustomLineNum=7\nCustomRowNum=5\nRunTimes=41\nShowNum=1\nNumColor=4\n"
    "EnableSound=1\nCheckAchievable=1\nPicPath=/home/player/Pictures/valley.jpg\n\n\n"
    "[Colors]\nCustomNumColor=65280\n\n\n"
    "[Sounds]\nMove=/home/player/Sounds/MOVE.wav\nClick=/home/player/Sounds/CLICK.wav\n"
    "Finish=/home/player/Sounds/FINISH.wav\n";

// The ordinary keys, then a section of other entries up to `bytes` in all.
QByteArray settingsFile(qsizetype bytes) {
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
            file.write(settingsFile(state.range(0) * 1024)) < 0) {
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

// Arg: 0 for records of one level, 1 for records of all 52 levels and custom sizes.
class RecordsFileBench : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State& state) override {
        m_store.emplace(m_dir.filePath(QStringLiteral("Records.ini")));
        m_store->add(Game(game::RecordKey::preset(0)));
        if (state.range(0) == 0) return;
        for (int level = 1; level < game::kPresetLevels; ++level) {
            m_store->add(Game(game::RecordKey::preset(level)));
        }
        for (int rows = game::kMinRows; rows <= game::kMaxRows; ++rows) {
            for (int columns = game::kMinColumns; columns <= game::kMaxColumns; ++columns) {
                m_store->add(Game(game::RecordKey::custom({rows, columns})));
            }
        }
    }
    static game::FinishedGame Game(game::RecordKey key) {
        return {key, 3725, 1210, false, std::nullopt, settings::today()};
    }

protected:
    QTemporaryDir m_dir;
    std::optional<settings::RecordsStore> m_store;
};

BENCHMARK_DEFINE_F(RecordsFileBench, Load)(benchmark::State& state) {
    for (auto _ : state) {
        const game::RecordBook book = m_store->load();
        benchmark::DoNotOptimize(book.levels().size());
    }
}
BENCHMARK_REGISTER_F(RecordsFileBench, Load)
    ->ArgName("all")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Each game counts, so each add reads, rewrites and replaces the file under its lock.
BENCHMARK_DEFINE_F(RecordsFileBench, Add)(benchmark::State& state) {
    for (auto _ : state) {
        const settings::RecordsUpdate update = m_store->add(Game(game::RecordKey::preset(0)));
        if (!update.saved) state.SkipWithError("the records were not written");
    }
}
BENCHMARK_REGISTER_F(RecordsFileBench, Add)
    ->ArgName("all")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
