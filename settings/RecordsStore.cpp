#include "settings/RecordsStore.h"

#include <QDir>
#include <QFileInfo>
#include <climits>

#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "platform/ProfileFile.h"

namespace settings {
namespace {

using game::Best;
using game::LevelRecord;
using game::RecordBook;
using game::RecordKey;
using platform::ProfileDocument;

// One section per level, "Level0" to "Level3" for the presets and "Custom<rows>x<columns>" for
// each custom size; in each, the count and the two bests with their days.
const QString kFinished = QStringLiteral("Finished");
const QString kBestTime = QStringLiteral("BestTime");
const QString kBestTimeDate = QStringLiteral("BestTimeDate");
const QString kFewestSteps = QStringLiteral("FewestSteps");
const QString kFewestStepsDate = QStringLiteral("FewestStepsDate");

QString sectionName(const RecordKey& key) {
    if (key.isCustom()) {
        return QStringLiteral("Custom%1x%2").arg(key.size.rows).arg(key.size.columns);
    }
    return QStringLiteral("Level%1").arg(key.level);
}

// Every key a record can be kept under, in the file's order.
const std::vector<RecordKey>& allKeys() {
    static const std::vector<RecordKey> keys = [] {
        std::vector<RecordKey> all;
        for (int level = 0; level < game::kPresetLevels; ++level) {
            all.push_back(RecordKey::preset(level));
        }
        for (int rows = game::kMinRows; rows <= game::kMaxRows; ++rows) {
            for (int columns = game::kMinColumns; columns <= game::kMaxColumns; ++columns) {
                all.push_back(RecordKey::custom({rows, columns}));
            }
        }
        return all;
    }();
    return keys;
}

// Only plain decimal digits within int: anything else in a value is damage, not a number.
std::optional<int> readCount(const ProfileDocument& ini, const QString& section,
                             const QString& key) {
    const QString text = ini.readString(section, key);
    if (text.isEmpty() || text.size() > 10) return std::nullopt;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    const qlonglong value = text.toLongLong();
    if (value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

// A best holds its value and the day it was set, as yyyy-MM-dd, or is not kept.
std::optional<Best> readBest(const ProfileDocument& ini, const QString& section,
                             const QString& valueKey, const QString& dateKey) {
    const std::optional<int> value = readCount(ini, section, valueKey);
    const QString dateText = ini.readString(section, dateKey);
    const QDate date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    if (!value || dateText.size() != 10 || !date.isValid()) return std::nullopt;
    return Best{*value, toGameDate(date)};
}

RecordBook readBook(const ProfileDocument& ini) {
    RecordBook book;
    for (const RecordKey& key : allKeys()) {
        const QString section = sectionName(key);
        LevelRecord record;
        record.finished = readCount(ini, section, kFinished).value_or(0);
        record.bestTime = readBest(ini, section, kBestTime, kBestTimeDate);
        record.fewestSteps = readBest(ini, section, kFewestSteps, kFewestStepsDate);
        book.set(key, record);
    }
    return book;
}

void writeBest(ProfileDocument& ini, const QString& section, const std::optional<Best>& best,
               const QString& valueKey, const QString& dateKey) {
    if (!best) return;
    ini.writeString(section, valueKey, QString::number(best->value));
    ini.writeString(section, dateKey, toQDate(best->date).toString(QStringLiteral("yyyy-MM-dd")));
}

// The file holds nothing but the records, so it is written afresh: whatever damage the old
// one held goes with it.
ProfileDocument writeBook(const RecordBook& book) {
    ProfileDocument ini;
    for (const auto& [key, record] : book.levels()) {
        const QString section = sectionName(key);
        ini.writeString(section, kFinished, QString::number(record.finished));
        writeBest(ini, section, record.bestTime, kBestTime, kBestTimeDate);
        writeBest(ini, section, record.fewestSteps, kFewestSteps, kFewestStepsDate);
    }
    return ini;
}

}  // namespace

QString recordsPathBeside(const QString& settingsPath) {
    return QFileInfo(settingsPath).dir().filePath(QLatin1String(kRecordsFileName));
}

game::Date toGameDate(const QDate& date) {
    return std::chrono::year{date.year()} / std::chrono::month{unsigned(date.month())} /
           std::chrono::day{unsigned(date.day())};
}

QDate toQDate(const game::Date& date) {
    return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

game::Date today() { return toGameDate(QDate::currentDate()); }

RecordsStore::RecordsStore(QString path) : m_path(std::move(path)) {}

game::RecordBook RecordsStore::load() const {
    return m_detached ? m_book : readBook(ProfileDocument::read(m_path));
}

RecordsUpdate RecordsStore::add(const game::FinishedGame& game) {
    RecordsUpdate update;
    if (m_detached) {
        update.outcome = m_book.add(game);
        update.book = m_book;
        return update;
    }
    // A game that counts for nothing leaves the file alone.
    if (game.assisted || !game.key.valid()) {
        update.book = load();
        update.outcome = update.book.add(game);
        return update;
    }
    platform::ensureSettingsFolder(m_path);
    // Stays false for a file that is not a records file at all: it reads as none.
    bool readable = false;
    update.saved = platform::updateProfile(m_path, [&](ProfileDocument& ini) {
        // The file as it is now: another copy may have set a record since this one read it.
        readable = true;
        update.book = readBook(ini);
        update.outcome = update.book.add(game);
        ini = writeBook(update.book);
        return true;
    });
    if (!readable) update.outcome = update.book.add(game);
    if (!update.saved) {
        m_detached = true;
        m_book = update.book;
    }
    return update;
}

bool RecordsStore::clear() {
    m_book = RecordBook();
    platform::deleteFile(m_path);
    // With the file gone the next record may well be written again.
    if (platform::classifyPath(m_path) == platform::PathKind::Missing) m_detached = false;
    // Something that is not a records file (a folder in its place) holds no records either.
    return readBook(ProfileDocument::read(m_path)).empty();
}

}  // namespace settings
