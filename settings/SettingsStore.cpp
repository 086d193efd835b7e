#include "settings/SettingsStore.h"

#include <algorithm>
#include <climits>

#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "platform/ProfileFile.h"
#include "settings/SettingsKeys.h"

namespace settings {
namespace {

QString Str(const char16_t* s) { return QString::fromUtf16(s); }

int ReadInt(const QString& ini, const IntKey& k) {
    return platform::readProfileInt(ini, Str(k.section), Str(k.key), k.def);
}
QString ReadString(const QString& ini, const StringKey& k) {
    return platform::readProfileString(ini, Str(k.section), Str(k.key));
}
void WriteInt(const QString& ini, const IntKey& k, int value) {
    platform::writeProfileString(ini, Str(k.section), Str(k.key), QString::number(value));
}
void WriteString(const QString& ini, const StringKey& k, const QString& value) {
    platform::writeProfileString(ini, Str(k.section), Str(k.key), value);
}

// A stored sound that is not found falls back to the shipped one.
QString StoredSoundOrDefault(const QString& ini, const StringKey& k, const QString& fallback) {
    const QString stored = ReadString(ini, k);
    return platform::fileExists(stored) ? stored : fallback;
}

// The count of runs before this one: a stored count below zero is damage and reads as none.
int StoredRuns(const QString& ini) { return std::max(0, ReadInt(ini, kRunTimes)); }

int Increment(int value) { return value < INT_MAX ? value + 1 : INT_MAX; }

}  // namespace

SoundFiles defaultSoundFiles(const QString& soundsDir) {
    return {soundsDir + QStringLiteral("MOVE.wav"), soundsDir + QStringLiteral("CLICK.wav"),
            soundsDir + QStringLiteral("FINISH.wav")};
}

platform::ColorRef fixedHintColor(int choice) {
    switch (choice) {
        case kGreenNumbers:
            return 0x0000FF00;
        case kBlueNumbers:
            return 0x00FF0000;
        default:
            return 0x000000FF;
    }
}

platform::ColorRef Settings::hintColor() const {
    return numberColor == kCustomNumbers ? customColor : fixedHintColor(numberColor);
}

SettingsStore::SettingsStore(QString iniPath, QString soundsDir)
    : m_path(std::move(iniPath)), m_soundsDir(std::move(soundsDir)) {}

Settings SettingsStore::load() const {
    Settings s;
    s.level = ReadInt(m_path, kLevel);
    if (game::isPresetLevel(s.level)) {
        s.size = game::kPresetSizes[s.level];
    } else if (s.level == game::kCustomLevel) {
        // A stored size the board cannot deal is brought to the nearest size it can.
        s.size.rows = std::clamp(ReadInt(m_path, kCustomRows), game::kMinRows, game::kMaxRows);
        s.size.columns =
            std::clamp(ReadInt(m_path, kCustomColumns), game::kMinColumns, game::kMaxColumns);
    }
    s.showNumbers = ReadInt(m_path, kShowNum) != 0;
    s.numberColor = ReadInt(m_path, kNumColor);
    if (s.numberColor == kCustomNumbers) {
        // Only the colour bits of a stored value count.
        s.customColor =
            static_cast<platform::ColorRef>(ReadInt(m_path, kCustomNumColor)) & 0x00FFFFFF;
    }
    s.soundOn = ReadInt(m_path, kEnableSound) != 0;
    s.solvableOnly = ReadInt(m_path, kCheckAchievable) != 0;
    const SoundFiles shipped = defaultSoundFiles(m_soundsDir);
    s.sounds.move = StoredSoundOrDefault(m_path, kMoveSound, shipped.move);
    s.sounds.click = StoredSoundOrDefault(m_path, kClickSound, shipped.click);
    s.sounds.finish = StoredSoundOrDefault(m_path, kFinishSound, shipped.finish);
    s.picturePath = ReadString(m_path, kPicPath);
    s.runCount = Increment(StoredRuns(m_path));
    return s;
}

void SettingsStore::save(const Settings& s) const {
    platform::ensureSettingsFolder(m_path);
    WriteInt(m_path, kLevel, s.level);
    if (s.level == game::kCustomLevel) {
        WriteInt(m_path, kCustomRows, s.size.rows);
        WriteInt(m_path, kCustomColumns, s.size.columns);
    }
    // Counted from the file as it is now, so that runs in between are not lost.
    WriteInt(m_path, kRunTimes, Increment(StoredRuns(m_path)));
    WriteInt(m_path, kShowNum, s.showNumbers ? 1 : 0);
    WriteInt(m_path, kNumColor, s.numberColor);
    if (s.numberColor == kCustomNumbers) {
        WriteInt(m_path, kCustomNumColor, static_cast<int>(s.customColor));
    }
    WriteInt(m_path, kEnableSound, s.soundOn ? 1 : 0);
    WriteInt(m_path, kCheckAchievable, s.solvableOnly ? 1 : 0);
    WriteString(m_path, kPicPath, s.picturePath);
    WriteString(m_path, kMoveSound, s.sounds.move);
    WriteString(m_path, kClickSound, s.sounds.click);
    WriteString(m_path, kFinishSound, s.sounds.finish);
}

bool SettingsStore::erase() const { return platform::deleteFile(m_path); }

}  // namespace settings
