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
#include <vector>

#include "platform/Picture.h"
#include "platform/Sound.h"
#include "settings/SettingsStore.h"

namespace fuzz {

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline bool LoadPicture(const std::uint8_t* data, std::size_t size) {
    platform::Picture picture;
    const bool loaded = picture.loadFromBytes(Bytes(data, size));
    if (!loaded) return picture.isNull() && picture.width() == 0 && picture.height() == 0;
    // A loaded picture has a size and pixels, and what is kept fits the memory budget.
    const qint64 budget = qint64(platform::Picture::kMemoryBudgetMb) * 1024 * 1024;
    return !picture.isNull() && picture.width() > 0 && picture.height() > 0 &&
           picture.image().sizeInBytes() <= budget;
}

inline bool ConvertSound(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> samples;
    if (!platform::convertWav(Bytes(data, size), samples)) return true;
    // Whole 16-bit stereo frames, as the queue takes them, and no more than a sound may hold.
    return samples.size() % 4 == 0 && samples.capacity() <= platform::kMaxSoundBytes;
}

// Loads the settings from a Puzzle.ini holding the bytes, as the game does at start, then saves
// them as it does when it closes: what was loaded must be sane, and must read back the same.
inline bool ReadSettings(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Puzzle.ini"));
    {
        QFile file(ini);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        file.write(Bytes(data, size));
    }
    const settings::SettingsStore store(ini, dir.filePath(QStringLiteral("Sounds/")));
    const settings::Settings loaded = store.load();
    const auto sane = [](const settings::Settings& s) {
        return s.size.rows >= game::kMinRows && s.size.rows <= game::kMaxRows &&
               s.size.columns >= game::kMinColumns && s.size.columns <= game::kMaxColumns &&
               s.runCount >= 1 && s.hintColor().isValid() && s.hintColor().alpha() == 255;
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
           again.hintColor() == loaded.hintColor() && again.soundOn == loaded.soundOn &&
           again.solvableOnly == loaded.solvableOnly && again.picturePath == loaded.picturePath &&
           again.sounds == loaded.sounds;
}

}  // namespace fuzz
