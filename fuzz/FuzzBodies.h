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
#include "platform/ProfileFile.h"
#include "platform/Sound.h"
#include "settings/SettingsKeys.h"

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
    if (!platform::ConvertWav(Bytes(data, size), samples)) return true;
    // Whole 16-bit stereo frames, as the queue takes them.
    return samples.size() % 4 == 0;
}

// Reads every key of the program from a Puzzle.ini holding the bytes, then writes one as the
// game does when it closes; the value written must read back.
inline bool ReadSettings(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Puzzle.ini"));
    {
        QFile file(ini);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        file.write(Bytes(data, size));
    }
    const auto str = [](const char16_t* s) { return QString::fromUtf16(s); };
    for (const settings::IntKey& k :
         {settings::kLevel, settings::kCustomRows, settings::kCustomColumns, settings::kShowNum,
          settings::kNumColor, settings::kCustomNumColor, settings::kEnableSound,
          settings::kCheckAchievable, settings::kRunTimes}) {
        platform::GetProfileInt(ini, str(k.section), str(k.key), k.def);
    }
    for (const settings::StringKey& k : {settings::kPicPath, settings::kMoveSound,
                                         settings::kClickSound, settings::kFinishSound}) {
        if (platform::GetProfileString(ini, str(k.section), str(k.key)).size() >=
            platform::kMaxPathChars) {
            return false;
        }
    }
    const QString section = str(settings::kRunTimes.section), key = str(settings::kRunTimes.key);
    if (!platform::WriteProfileString(ini, section, key, QStringLiteral("7"))) return true;
    return platform::GetProfileInt(ini, section, key, -1) == 7;
}

}  // namespace fuzz
