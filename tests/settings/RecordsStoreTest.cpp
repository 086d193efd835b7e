// Records.ini through the store: the file's form and round trip, damaged and hostile files,
// when it is written and what it never touches, copies of the game adding together, a kill in
// the middle of a write, and a file that cannot be written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <thread>

#include "settings/RecordsStore.h"
#include "settings/SettingsStore.h"
#include "tests/platform/TempFiles.h"

using namespace settings;
using game::Best;
using game::FinishedGame;
using game::LevelRecord;
using game::RecordBook;
using game::RecordKey;
using platform_test::ReadBytes;
using platform_test::WriteBytes;

namespace {

game::Date Day(int d) { return toGameDate(QDate(2026, 12, d)); }

FinishedGame Game(RecordKey key, unsigned seconds, int steps, int day = 1) {
    return {key, seconds, steps, false, std::nullopt, Day(day)};
}

class RecordsStoreTest : public platform_test::TempDirTest {
protected:
    QString Records() const { return path(QStringLiteral("Records.ini")); }
};

TEST_F(RecordsStoreTest, RecordsAreWrittenAtOnceAndReadBackWhole) {
    RecordsStore store(Records());
    EXPECT_TRUE(store.load().empty());
    EXPECT_FALSE(QFile::exists(Records())) << "reading creates nothing";

    store.add(Game(RecordKey::custom({5, 7}), 300, 200, 2));
    const RecordsUpdate update = store.add(Game(RecordKey::preset(0), 65, 31, 3));
    EXPECT_TRUE(update.saved);
    EXPECT_TRUE(update.outcome.newRecord());
    store.add(Game(RecordKey::custom({3, 3}), 70, 25, 4));
    const RecordsUpdate last = store.add(Game(RecordKey::preset(0), 60, 40, 5));
    EXPECT_TRUE(last.outcome.newBestTime);
    EXPECT_FALSE(last.outcome.newFewestSteps);

    // Presets first, then custom sizes; a custom 3 x 3 apart from the preset of that size.
    EXPECT_EQ(ReadBytes(Records()).toStdString(),
              "[Level0]\nFinished=2\nBestTime=60\nBestTimeDate=2026-12-05\n"
              "FewestSteps=31\nFewestStepsDate=2026-12-03\n\n\n"
              "[Custom3x3]\nFinished=1\nBestTime=70\nBestTimeDate=2026-12-04\n"
              "FewestSteps=25\nFewestStepsDate=2026-12-04\n\n\n"
              "[Custom5x7]\nFinished=1\nBestTime=300\nBestTimeDate=2026-12-02\n"
              "FewestSteps=200\nFewestStepsDate=2026-12-02\n");
    EXPECT_EQ(RecordsStore(Records()).load(), last.book);
    EXPECT_EQ(last.book.levels().size(), 3u);
}

TEST_F(RecordsStoreTest, GamesThatCountForNothingLeaveTheFileAlone) {
    RecordsStore store(Records());
    FinishedGame helped = Game(RecordKey::preset(1), 10, 10);
    helped.assisted = true;
    const RecordsUpdate update = store.add(helped);
    EXPECT_FALSE(update.outcome.counted);
    EXPECT_FALSE(QFile::exists(Records()));

    store.add(Game(RecordKey::preset(1), 50, 50));
    const QByteArray before = ReadBytes(Records());
    EXPECT_FALSE(store.add(helped).outcome.newRecord());
    EXPECT_EQ(ReadBytes(Records()), before);
}

// Each case is a whole Records.ini; what it must read as, and what survives the next record.
struct BrokenFile {
    const char* what;
    QByteArray bytes;
    std::vector<std::pair<RecordKey, LevelRecord>> reads;
    bool keptBeside = true;    // bytes that do not all read as records are kept in a copy
    bool throughLink = false;  // Records.ini is a link to a file of the player's holding them
};

TEST_F(RecordsStoreTest, DamagedFilesReadAsTheRecordsInThemThatMakeSense) {
    const Best time{83, Day(1)}, steps{41, Day(2)};
    const QByteArray whole =
        "[Level2]\nFinished=4\nBestTime=83\nBestTimeDate=2026-12-01\n"
        "FewestSteps=41\nFewestStepsDate=2026-12-02\n";
    QByteArray garbage(8192, '\0');
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919) >> 3);
    const QByteArray garbageLine = QByteArray(garbage).replace('\n', ' ') + "\n";
    const BrokenFile cases[] = {
        {"empty", "", {}, false},
        {"a whole record, as the game writes it",
         whole,
         {{RecordKey::preset(2), {time, steps, 4}}},
         false},
        {"random bytes", garbage, {}},
        {"random bytes before a whole record",
         garbageLine + whole,
         {{RecordKey::preset(2), {time, steps, 4}}}},
        {"values that are not plain numbers",
         "[Level2]\nFinished=4x\nBestTime=-83\nBestTimeDate=2026-12-01\n"
         "FewestSteps=4.1e1\nFewestStepsDate=2026-12-02\n",
         {}},
        {"numbers beyond int",
         "[Level2]\nFinished=99999999999\nBestTime=2147483648\nBestTimeDate=2026-12-01\n"
         "FewestSteps=2147483647\nFewestStepsDate=2026-12-02\n",
         {{RecordKey::preset(2), {std::nullopt, Best{2147483647, Day(2)}, 1}}}},
        {"days that do not exist or are written otherwise",
         "[Level2]\nFinished=4\nBestTime=83\nBestTimeDate=2026-02-30\n"
         "FewestSteps=41\nFewestStepsDate=2026-12-2\n[Level3]\nBestTime=9\n"
         "BestTimeDate=yesterday\nFewestSteps=9\n",
         {{RecordKey::preset(2), {std::nullopt, std::nullopt, 4}}}},
        {"a best without its count",
         "[Level2]\nBestTime=83\nBestTimeDate=2026-12-01\n",
         {{RecordKey::preset(2), {time, std::nullopt, 1}}}},
        {"sections of levels and sizes the game does not have",
         "[Level4]\nFinished=3\n[Level-1]\nFinished=3\n[Custom2x3]\nFinished=3\n"
         "[Custom3x9]\nFinished=3\n[Custom 5x7]\nFinished=3\n[Custom05x7]\nFinished=3\n" +
             whole,
         {{RecordKey::preset(2), {time, steps, 4}}}},
        {"names in other cases, quotes, duplicates and CR LF",
         "[custom5X7]\r\nfinished=\"2\"\r\nFinished=9\r\n[level2]\r\nBESTTIME=83\r\n"
         "besttimedate=2026-12-01\r\n",
         {{RecordKey::preset(2), {time, std::nullopt, 1}},
          {RecordKey::custom({5, 7}), {std::nullopt, std::nullopt, 2}}}},
        {"a link to the player's notes", "shopping: tiles, glue\n", {}, true, true},
    };
    const auto copies = [this] {
        return QDir(m_dir.path())
            .entryList({QStringLiteral("Records.ini.damaged*")}, QDir::Files, QDir::Name);
    };
    std::map<QString, QByteArray> kept;  // every copy made, which no later one may overwrite
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Records());
        if (c.throughLink) {
            WriteBytes(path("notes.txt"), c.bytes);
            ASSERT_TRUE(QFile::link(QStringLiteral("notes.txt"), Records()));
        } else {
            WriteBytes(Records(), c.bytes);
        }
        const QStringList before = copies();
        RecordsStore store(Records());
        const RecordBook book = store.load();
        RecordBook expected;
        for (const auto& [key, record] : c.reads) expected.set(key, record);
        EXPECT_EQ(book, expected);

        // The next record writes the file afresh: what made sense and the new game, no damage.
        const RecordsUpdate update = store.add(Game(RecordKey::preset(0), 20, 20));
        EXPECT_TRUE(update.saved);
        expected.add(Game(RecordKey::preset(0), 20, 20));
        EXPECT_EQ(RecordsStore(Records()).load(), expected);
        const QString text = QString::fromUtf8(ReadBytes(Records()));
        const QRegularExpression line(
            QStringLiteral("^(\\[(Level[0-3]|Custom\\d+x\\d+)\\]|[A-Za-z]+=[0-9-]+|)$"));
        for (const QString& l : text.split(u'\n'))
            EXPECT_TRUE(line.match(l).hasMatch()) << l.toStdString();

        // What did not read as records is beside the file, byte for byte, in a copy of its own.
        QStringList made = copies();
        for (const QString& name : before) made.removeOne(name);
        ASSERT_EQ(made.size(), c.keptBeside ? 1 : 0);
        if (c.keptBeside) {
            EXPECT_EQ(ReadBytes(path(made[0])), c.bytes);
            kept[made[0]] = c.bytes;
        }
    }
    EXPECT_EQ(copies().size(), qsizetype(kept.size()));
    for (const auto& [name, bytes] : kept)
        EXPECT_EQ(ReadBytes(path(name)), bytes) << name.toStdString();
}

// What cannot be read is never replaced: the records of the run are kept in memory instead,
// and the box can say that they are not saved.
TEST_F(RecordsStoreTest, AnUnreadableOrUnwritableFileKeepsTheRunsRecordsInMemory) {
    struct Place {
        const char* what;
        std::function<QString()> make;  // the path of Records.ini
    };
    const Place places[] = {
        {"a file too big to be ours",
         [this] {
             WriteBytes(Records(), "[Level0]\nFinished=1\n" + QByteArray(5 * 1024 * 1024, ';'));
             return Records();
         }},
        {"a folder where the folder should be",
         [this] {
             WriteBytes(path("file"), "x");
             return path("file/Records.ini");
         }},
    };
    for (const auto& other : platform_test::NotRegularFiles()) {
        const QString p = path(QString::fromLatin1(other.kind) + "/Records.ini");
        QDir().mkpath(QFileInfo(p).path());
        ASSERT_TRUE(other.make(p)) << other.kind;
        RecordsStore store(p);
        EXPECT_TRUE(store.load().empty()) << other.kind;
        EXPECT_FALSE(store.add(Game(RecordKey::preset(0), 9, 9)).saved) << other.kind;
        EXPECT_FALSE(QFileInfo(p).isFile()) << other.kind;
    }
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        const QString p = place.make();
        const QByteArray before = ReadBytes(p);
        RecordsStore store(p);
        const RecordsUpdate first = store.add(Game(RecordKey::preset(0), 50, 50));
        EXPECT_FALSE(first.saved);
        EXPECT_TRUE(first.outcome.newRecord());
        EXPECT_FALSE(store.saving());
        const RecordsUpdate second = store.add(Game(RecordKey::preset(0), 60, 40));
        EXPECT_FALSE(second.outcome.newBestTime);
        EXPECT_TRUE(second.outcome.newFewestSteps);
        EXPECT_EQ(store.load().find(RecordKey::preset(0))->finished, 2);
        EXPECT_EQ(ReadBytes(p), before);
    }
}

TEST_F(RecordsStoreTest, ClearDeletesTheRecordsAndTheNextOnesAreWrittenAgain) {
    RecordsStore store(Records());
    EXPECT_TRUE(store.clear()) << "nothing to clear is cleared";
    store.add(Game(RecordKey::preset(3), 500, 400));
    EXPECT_TRUE(store.clear());
    EXPECT_FALSE(QFile::exists(Records()));
    EXPECT_TRUE(store.load().empty());
    EXPECT_TRUE(store.add(Game(RecordKey::preset(3), 900, 900)).outcome.newRecord());
    EXPECT_TRUE(QFile::exists(Records()));

    // Records the run could not save go too; a folder in the file's place holds none.
    const QString folder = path("folder/Records.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    RecordsStore detached(folder);
    detached.add(Game(RecordKey::preset(3), 500, 400));
    EXPECT_TRUE(detached.clear());
    EXPECT_TRUE(detached.load().empty());
}

// Records are not settings: they live beside Puzzle.ini wherever it is kept, a reset of the
// settings leaves them, and writing them never touches the settings file.
TEST_F(RecordsStoreTest, RecordsLiveBesideTheSettingsAndApartFromThem) {
    const QString ini = path("config/tessarin/Puzzle.ini");
    EXPECT_EQ(recordsPathBeside(ini), path("config/tessarin/Records.ini"));
    RecordsStore records(recordsPathBeside(ini));
    // The configuration folder may not exist before the first record.
    ASSERT_TRUE(records.add(Game(RecordKey::preset(0), 30, 30)).saved);

    const SettingsStore settings(ini, path("Sounds/"));
    settings.save(settings.load());
    const QByteArray settingsBytes = ReadBytes(ini);
    ASSERT_FALSE(settingsBytes.isEmpty());
    records.add(Game(RecordKey::preset(0), 20, 40));
    records.add(Game(RecordKey::custom({4, 4}), 20, 40));
    EXPECT_EQ(ReadBytes(ini), settingsBytes);
    EXPECT_FALSE(settingsBytes.contains("Level0"));

    const QByteArray recordBytes = ReadBytes(records.path());
    EXPECT_TRUE(settings.erase());
    EXPECT_EQ(ReadBytes(records.path()), recordBytes);
    EXPECT_EQ(records.load().levels().size(), 2u);
}

// Two copies of the game finish games at the same moments: each adds to the records the file
// holds then, so no game is lost.
TEST_F(RecordsStoreTest, CopiesAddingTogetherTakeTurns) {
    constexpr int kGames = 20;
    const auto play = [this](int firstSeconds) {
        RecordsStore store(Records());
        for (int i = 0; i < kGames; ++i)
            store.add(Game(RecordKey::preset(1), firstSeconds - i, 50));
    };
    std::thread other(play, 1000);
    play(500);
    other.join();
    const RecordBook book = RecordsStore(Records()).load();
    const LevelRecord* record = book.find(RecordKey::preset(1));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->finished, 2 * kGames);
    EXPECT_EQ(record->bestTime->value, 500 - kGames + 1);
}

// Whatever sits where the lock file goes, a FIFO, a device, a folder or a link to one, a record
// never waits on it nor reads it: the record is written, and the thing is left as it was.
TEST_F(RecordsStoreTest, ALockPathThatIsNotARegularFileNeverHoldsUpARecord) {
    for (const auto& other : platform_test::NotRegularFiles()) {
        SCOPED_TRACE(other.kind);
        const QString file = path(QString::fromLatin1(other.kind) + "/Records.ini");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(other.make(file + ".lock"));
        const mode_t kind = platform_test::KindAt(file + ".lock");
        EXPECT_TRUE(platform_test::FinishesInChild([&file] {
            RecordsStore store(file);
            return store.add(Game(RecordKey::preset(0), 9, 9)).saved;
        }));
        const RecordBook book = RecordsStore(file).load();
        ASSERT_NE(book.find(RecordKey::preset(0)), nullptr);
        EXPECT_EQ(book.find(RecordKey::preset(0))->finished, 1);
        EXPECT_EQ(platform_test::KindAt(file + ".lock"), kind);
    }
}

// While another copy writes the file, a game is judged at once against the file as that copy
// left it last, and nothing is written out of turn; when the copy is done the games are written
// in the order played, merged with the file as it is then. A clear takes the waiting games too.
TEST_F(RecordsStoreTest, GamesFinishedWhileAnotherCopyWritesFollowItsWrite) {
    const RecordKey key = RecordKey::preset(1);
    RecordsStore(Records()).add(Game(key, 60, 60));
    const QByteArray before = ReadBytes(Records());

    QLockFile turn(Records() + ".lock");
    ASSERT_TRUE(turn.tryLock(0));
    RecordsStore store(Records());
    const RecordsUpdate faster = store.add(Game(key, 50, 70, 2));
    EXPECT_TRUE(faster.pending);
    EXPECT_FALSE(faster.saved);
    EXPECT_TRUE(faster.outcome.newBestTime);
    EXPECT_FALSE(faster.outcome.newFewestSteps);
    // Judged with the game before it, still waiting.
    const RecordsUpdate shorter = store.add(Game(key, 55, 40, 3));
    EXPECT_TRUE(shorter.pending);
    EXPECT_FALSE(shorter.outcome.newBestTime);
    EXPECT_TRUE(shorter.outcome.newFewestSteps);
    const RecordBook waiting = store.load();
    ASSERT_NE(waiting.find(key), nullptr);
    EXPECT_EQ(waiting.find(key)->finished, 3);
    EXPECT_EQ(ReadBytes(Records()), before);

    // The copy's turn ends with a game of its own in the file; this one's are added to it.
    WriteBytes(Records(),
               "[Level1]\nFinished=2\nBestTime=45\nBestTimeDate=2026-12-04\n"
               "FewestSteps=60\nFewestStepsDate=2026-12-01\n");
    turn.unlock();
    store.finishWrites();
    const RecordBook merged = RecordsStore(Records()).load();
    const LevelRecord* record = merged.find(key);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->finished, 4);
    EXPECT_EQ(record->bestTime, (Best{45, Day(4)}));
    EXPECT_EQ(record->fewestSteps, (Best{40, Day(3)}));

    ASSERT_TRUE(turn.tryLock(0));
    store.add(Game(key, 10, 10, 5));
    EXPECT_TRUE(store.clear());
    EXPECT_TRUE(store.load().empty());
    turn.unlock();
    store.finishWrites();
    EXPECT_TRUE(RecordsStore(Records()).load().empty());
    EXPECT_TRUE(store.saving());
}

// A copy killed at any moment while it writes leaves the file it had or the one it was
// writing: each game here is a new record, so the count tells which file it must be, byte
// for byte. The copy writes without a pause; each round waits for one of its writes to land,
// then lets it run for another number of the test's own reads of the file, so that the kills
// fall all over its cycle.
TEST_F(RecordsStoreTest, AKillWhileWritingLeavesTheOldOrTheNewFileNeverATornOne) {
    constexpr int kStart = 1000000;
    const auto expectedFile = [](int finished) {
        const QByteArray best = QByteArray::number(kStart - finished + 1);
        return "[Level0]\nFinished=" + QByteArray::number(finished) + "\nBestTime=" + best +
               "\nBestTimeDate=2026-12-01\nFewestSteps=" + best + "\nFewestStepsDate=2026-12-01\n";
    };
    int lastFinished = 0;
    for (int round = 0; round < 40; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            RecordsStore store(Records());
            const bool told = ::write(pipeEnds[1], "x", 1) == 1;
            for (int i = 0; told && i < 100000; ++i) {
                const RecordBook book = store.load();
                const LevelRecord* now = book.find(RecordKey::preset(0));
                const int finished = now ? now->finished : 0;
                store.add(Game(RecordKey::preset(0), kStart - finished, kStart - finished));
            }
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        char c;
        ASSERT_EQ(::read(pipeEnds[0], &c, 1), 1);
        ::close(pipeEnds[0]);
        const QByteArray before = ReadBytes(Records());
        int reads = 0;
        while (ReadBytes(Records()) == before && reads < 10000000) ++reads;
        for (reads = 0; reads < (round * 397) % 2000; ++reads) ReadBytes(Records());
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        const QByteArray bytes = ReadBytes(Records());
        const RecordBook book = RecordsStore(Records()).load();
        const LevelRecord* record = book.find(RecordKey::preset(0));
        if (!record) {
            EXPECT_TRUE(bytes.isEmpty() && lastFinished == 0) << "round " << round;
            continue;
        }
        EXPECT_GE(record->finished, lastFinished) << "round " << round;
        EXPECT_EQ(bytes, expectedFile(record->finished)) << "round " << round;
        lastFinished = record->finished;
    }
    EXPECT_GT(lastFinished, 0);
}

}  // namespace
