#pragma once
// What each fuzz target does with one input, kept apart from libFuzzer so that the tests can
// replay the seed corpus and every past finding through exactly the same code. Each answers
// whether the program's own promises held; a crash, a hang or a sanitizer report is a
// finding of its own.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Picture.h"
#include "platform/Sound.h"
#include "settings/RecordsStore.h"
#include "settings/SettingsStore.h"

namespace fuzz {

inline QByteArray toBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline bool loadPicture(const std::uint8_t* data, std::size_t size) {
    platform::Picture picture;
    const bool loaded = picture.loadFromBytes(toBytes(data, size));
    if (!loaded) return picture.isNull() && picture.width() == 0 && picture.height() == 0;
    // A loaded picture has a size and pixels, and what is kept fits the memory budget.
    const qint64 budget = qint64(platform::Picture::kMemoryBudgetMb) * 1024 * 1024;
    return !picture.isNull() && picture.width() > 0 && picture.height() > 0 &&
           picture.image().sizeInBytes() <= budget;
}

inline bool convertSound(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> samples;
    if (!platform::convertWav(toBytes(data, size), samples)) return true;
    // Whole 16-bit stereo frames, as the queue takes them, and no more than a sound may hold.
    return samples.size() % 4 == 0 && samples.capacity() <= platform::kMaxSoundBytes;
}

// Loads the settings from a Puzzle.ini holding the bytes, as the game does at start, then saves
// them as it does when it closes: what was loaded must be sane, and must read back the same.
inline bool readSettings(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Puzzle.ini"));
    {
        QFile file(ini);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        file.write(toBytes(data, size));
    }
    const settings::SettingsStore store(ini, dir.filePath(QStringLiteral("Sounds/")));
    const settings::Settings loaded = store.load();
    const auto sane = [](const settings::Settings& s) {
        return s.size.rows >= game::kMinRows && s.size.rows <= game::kMaxRows &&
               s.size.columns >= game::kMinColumns && s.size.columns <= game::kMaxColumns &&
               s.runCount >= 1 && s.shownNumberColor().isValid() &&
               s.shownNumberColor().alpha() == 255;
    };
    if (!sane(loaded)) return false;
    store.save(loaded);
    settings::Settings again = store.load();
    if (!sane(again)) return false;
    // Saving counted one more run; everything else comes back as it was saved, the paths
    // whole.
    again.runCount = loaded.runCount;
    return again.level == loaded.level && again.size == loaded.size &&
           again.showNumbers == loaded.showNumbers && again.numberColor == loaded.numberColor &&
           again.shownNumberColor() == loaded.shownNumberColor() &&
           again.soundOn == loaded.soundOn && again.solvableOnly == loaded.solvableOnly &&
           again.picturePath == loaded.picturePath && again.sounds == loaded.sounds;
}

// Reads the records from a Records.ini holding the bytes, as the records box does, then adds a
// game as a finished one does: what was read must be sane, the game must be added to exactly
// that and come back from the file, and the Puzzle.ini beside it must stay as it was.
inline bool readRecords(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("Puzzle.ini"));
    const QString recordsPath = settings::recordsPathBeside(settingsPath);
    const QByteArray settingsBytes = "[Basic]\nLevel=4\nCustomLineNum=3\nCustomRowNum=3\n";
    for (const auto& [path, bytes] :
         {std::pair{settingsPath, settingsBytes}, std::pair{recordsPath, toBytes(data, size)}}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        file.write(bytes);
    }
    settings::RecordsStore store(recordsPath);
    const game::RecordBook loaded = store.load();
    for (const auto& [key, record] : loaded.levels()) {
        if (!key.valid() || record.finished < 1) return false;
        for (const auto& best : {record.bestTime, record.fewestSteps}) {
            if (best && (best->value < 0 || !best->date.ok())) return false;
        }
    }
    const game::FinishedGame game{game::RecordKey::custom({3, 3}),          61, 40, false, 22,
                                  settings::toGameDate(QDate(2026, 12, 16))};
    game::RecordBook expected = loaded;
    const game::RecordOutcome outcome = expected.add(game);
    const settings::RecordsUpdate update = store.add(game);
    // Bytes that did not read as records are kept beside the file, whole; the copy goes again,
    // so that the next input starts as this one did.
    QFile kept(settings::RecordsStore::damagedCopyPath(recordsPath, 1));
    const bool keptWhole =
        !kept.exists() || (kept.open(QIODevice::ReadOnly) && kept.readAll() == toBytes(data, size));
    kept.close();
    kept.remove();
    if (!keptWhole) return false;
    QFile settingsFile(settingsPath);
    if (!settingsFile.open(QIODevice::ReadOnly) || settingsFile.readAll() != settingsBytes) {
        return false;
    }
    // Only a file that reads as nothing at all may be one the store does not replace.
    if (!update.saved) return loaded.empty();
    return outcome.counted && update.outcome.newBestTime == outcome.newBestTime &&
           update.outcome.newFewestSteps == outcome.newFewestSteps && update.book == expected &&
           settings::RecordsStore(recordsPath).load() == expected;
}

// The settings target's input as each file the store keeps: Puzzle.ini and Records.ini.
inline bool readStoredFiles(const std::uint8_t* data, std::size_t size) {
    return readSettings(data, size) && readRecords(data, size);
}

}  // namespace fuzz
