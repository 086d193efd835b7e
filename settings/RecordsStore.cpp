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
// one held goes with it, kept beside it first (keepWhatIsNotRecords).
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

// Copies of a damaged file kept beside it; past this many, the file itself stays.
constexpr int kMaxDamagedCopies = 1000;

// A file is replaced freely only when it holds exactly what its records write: anything else
// in it (damage, notes of the player's, another file the name links to) would be lost with it,
// so its bytes are kept in a copy of their own first. False when no copy could be made.
bool keepWhatIsNotRecords(const QString& path, const ProfileDocument& ini, const RecordBook& read) {
    QByteArray records;
    if (writeBook(read).toUtf8(records) && records == ini.readBytes()) return true;
    for (int copy = 1; copy <= kMaxDamagedCopies; ++copy) {
        switch (
            platform::writeNewFile(RecordsStore::damagedCopyPath(path, copy), ini.readBytes())) {
            case platform::NewFile::Written:
                return true;
            case platform::NewFile::Taken:
                continue;
            case platform::NewFile::Failed:
                return false;
        }
    }
    return false;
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

// What one write did.
struct RecordsStore::Written {
    platform::ProfileUpdate result = platform::ProfileUpdate::Failed;
    RecordsUpdate update;
};

RecordsStore::RecordsStore(QString path) : m_path(std::move(path)) {}

RecordsStore::~RecordsStore() { finishWrites(); }

QString RecordsStore::damagedCopyPath(const QString& path, int copy) {
    const QString first = path + QStringLiteral(".damaged");
    return copy <= 1 ? first : first + u'.' + QString::number(copy);
}

game::RecordBook RecordsStore::load() const {
    const std::lock_guard lock(m_mutex);
    return known();
}

game::RecordBook RecordsStore::known() const {
    if (m_detached) return m_book;
    if (!m_queue.empty()) return m_queuedBook;
    return readBook(ProfileDocument::read(m_path));
}

bool RecordsStore::saving() const {
    const std::lock_guard lock(m_mutex);
    return !m_detached;
}

RecordsStore::Written RecordsStore::write(const std::vector<game::FinishedGame>& games,
                                          bool waitTurn, const std::function<bool()>& stillWanted) {
    Written done;
    RecordsUpdate& update = done.update;
    // Stays false for a file that is not a records file at all: it reads as none.
    bool readable = false;
    const auto change = [&](ProfileDocument& ini) {
        if (!stillWanted()) return false;
        // The file as it is now: another copy may have set a record since this one read it.
        readable = true;
        const RecordBook read = readBook(ini);
        update.book = read;
        for (const game::FinishedGame& game : games) update.outcome = update.book.add(game);
        if (!keepWhatIsNotRecords(m_path, ini, read)) return false;
        ini = writeBook(update.book);
        return true;
    };
    if (waitTurn) {
        done.result = platform::updateProfile(m_path, change) ? platform::ProfileUpdate::Written
                                                              : platform::ProfileUpdate::Failed;
    } else {
        done.result = platform::tryUpdateProfile(m_path, change);
    }
    if (!readable) {
        for (const game::FinishedGame& game : games) update.outcome = update.book.add(game);
    }
    update.saved = done.result == platform::ProfileUpdate::Written;
    return done;
}

RecordsUpdate RecordsStore::add(const game::FinishedGame& game) {
    const std::lock_guard lock(m_mutex);
    RecordsUpdate update;
    if (m_detached) {
        update.outcome = m_book.add(game);
        update.book = m_book;
        return update;
    }
    // A game that counts for nothing leaves the file alone.
    if (game.assisted || !game.key.valid()) {
        update.book = known();
        update.outcome = update.book.add(game);
        return update;
    }
    // Behind the games waiting already, so that they are written in the order played.
    if (!m_queue.empty()) {
        queue(game, update);
        return update;
    }
    // With the queue empty the writer thread is done: the file is this thread's alone.
    platform::ensureSettingsFolder(m_path);
    Written now = write({game}, false, [] { return true; });
    switch (now.result) {
        case platform::ProfileUpdate::Written:
            break;
        case platform::ProfileUpdate::Busy:
            queue(game, update);
            return update;
        case platform::ProfileUpdate::Failed:
            detach(now.update.book);
            break;
    }
    return now.update;
}

void RecordsStore::queue(const game::FinishedGame& game, RecordsUpdate& update) {
    // Judged at once against the file as the copy writing it left it last (each write replaces
    // it whole), with the games already waiting.
    if (m_queue.empty()) m_queuedBook = readBook(ProfileDocument::read(m_path));
    update.outcome = m_queuedBook.add(game);
    update.book = m_queuedBook;
    update.pending = true;
    m_queue.push_back(game);
    if (m_writing) return;
    // The thread before has left its loop; only its end is still to be waited for.
    if (m_writer.joinable()) m_writer.join();
    m_writing = true;
    m_writer = std::thread([this] { writeQueued(); });
}

void RecordsStore::writeQueued() {
    std::unique_lock lock(m_mutex);
    while (!m_queue.empty()) {
        // Every game waiting goes in one turn, so that a copy stuck in its own turn holds up
        // the end of this one once, not once a game.
        const std::vector<game::FinishedGame> games(m_queue.begin(), m_queue.end());
        const int clears = m_clears;
        lock.unlock();
        // Held again from the moment the file is read in this copy's turn until it is written,
        // so that a clear comes wholly before the write or wholly after it.
        const Written done = write(games, true, [&] {
            lock.lock();
            return clears == m_clears;
        });
        if (!lock.owns_lock()) lock.lock();
        // Cleared meanwhile: the games went with the other records.
        if (clears != m_clears) continue;
        m_queue.erase(m_queue.begin(), m_queue.begin() + qsizetype(games.size()));
        if (done.result != platform::ProfileUpdate::Written) {
            detach(m_queuedBook);
            m_queue.clear();
        }
    }
    m_writing = false;
    m_written.notify_all();
}

void RecordsStore::finishWrites() {
    std::unique_lock lock(m_mutex);
    m_written.wait(lock, [this] { return !m_writing; });
    if (m_writer.joinable()) m_writer.join();
}

void RecordsStore::detach(const game::RecordBook& book) {
    m_detached = true;
    m_book = book;
}

bool RecordsStore::clear() {
    const std::lock_guard lock(m_mutex);
    // Games still waiting to be written go with the others.
    m_queue.clear();
    m_queuedBook = RecordBook();
    ++m_clears;
    m_book = RecordBook();
    platform::deleteFile(m_path);
    // With the file gone the next record may well be written again.
    if (platform::classifyPath(m_path) == platform::PathKind::Missing) m_detached = false;
    // Something that is not a records file (a folder in its place) holds no records either.
    return readBook(ProfileDocument::read(m_path)).empty();
}

}  // namespace settings
