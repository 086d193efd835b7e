// The records' rules: which games count, what beats a record and what a tie keeps, how levels
// and custom sizes are kept apart, and what a stored record must hold to be kept.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/RecordBook.h"

using namespace game;
using namespace std::chrono;

namespace {

Date Day(int d) { return year{2026} / December / day(static_cast<unsigned>(d)); }

FinishedGame Game(RecordKey key, unsigned seconds, int steps, int day, bool assisted = false) {
    return {key, seconds, steps, assisted, std::nullopt, Day(day)};
}

// One game after another at the same level, each with what it must change.
struct Step {
    const char* what;
    unsigned seconds;
    int steps;
    bool assisted;
    RecordOutcome expected;
    Best time;  // the level's records afterwards
    Best fewest;
    int finished;
};

void Play(const std::vector<Step>& steps) {
    RecordBook book;
    const RecordKey key = RecordKey::preset(1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(s.what);
        const RecordOutcome got =
            book.add(Game(key, s.seconds, s.steps, static_cast<int>(i) + 1, s.assisted));
        EXPECT_EQ(got.counted, s.expected.counted);
        EXPECT_EQ(got.newBestTime, s.expected.newBestTime);
        EXPECT_EQ(got.newFewestSteps, s.expected.newFewestSteps);
        const LevelRecord* record = book.find(key);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->bestTime, s.time);
        EXPECT_EQ(record->fewestSteps, s.fewest);
        EXPECT_EQ(record->finished, s.finished);
    }
}

TEST(RecordBook, NewRecordsInTheSameGameAndInDifferentGames) {
    Play({
        {"the first game sets both",
         90,
         60,
         false,
         {true, true, true},
         {90, Day(1)},
         {60, Day(1)},
         1},
        {"faster and shorter: both",
         80,
         50,
         false,
         {true, true, true},
         {80, Day(2)},
         {50, Day(2)},
         2},
        {"faster only", 70, 55, false, {true, true, false}, {70, Day(3)}, {50, Day(2)}, 3},
        {"shorter only", 75, 40, false, {true, false, true}, {70, Day(3)}, {40, Day(4)}, 4},
        {"neither, still counted",
         100,
         100,
         false,
         {true, false, false},
         {70, Day(3)},
         {40, Day(4)},
         5},
    });
}

TEST(RecordBook, TiesKeepTheEarlierRecord) {
    Play({
        {"first", 90, 60, false, {true, true, true}, {90, Day(1)}, {60, Day(1)}, 1},
        {"the same time and steps a day later",
         90,
         60,
         false,
         {true, false, false},
         {90, Day(1)},
         {60, Day(1)},
         2},
        {"a tie on time, fewer steps",
         90,
         59,
         false,
         {true, false, true},
         {90, Day(1)},
         {59, Day(3)},
         3},
    });
}

// Undo and redo leave a game the player's own; a hint or a played solution make it assisted.
TEST(RecordBook, AssistedGamesChangeNothingEvenWhenTheyWouldBeRecords) {
    Play({
        {"plain", 90, 60, false, {true, true, true}, {90, Day(1)}, {60, Day(1)}, 1},
        {"helped, faster and shorter",
         10,
         5,
         true,
         {false, false, false},
         {90, Day(1)},
         {60, Day(1)},
         1},
        {"plain again, counted", 95, 58, false, {true, false, true}, {90, Day(1)}, {58, Day(3)}, 2},
    });
    RecordBook book;
    EXPECT_FALSE(book.add(Game(RecordKey::preset(0), 5, 5, 1, true)).counted);
    EXPECT_TRUE(book.empty()) << "a helped first game leaves no level behind";
}

TEST(RecordBook, ResultsAtTheEdgesOfWhatIsKept) {
    RecordBook book;
    const RecordKey key = RecordKey::preset(2);
    // A clock beyond what a record holds, and a deal whose tiles were all home (no steps).
    EXPECT_TRUE(book.add(Game(key, UINT_MAX, 0, 1)).counted);
    EXPECT_EQ(book.find(key)->bestTime, (Best{INT_MAX, Day(1)}));
    EXPECT_EQ(book.find(key)->fewestSteps, (Best{0, Day(1)}));
    EXPECT_TRUE(book.add(Game(key, 0, 3, 2)).newBestTime);
    // A game at a level and size the board cannot deal is no game.
    EXPECT_FALSE(book.add(Game(RecordKey::custom({11, 3}), 5, 5, 1)).counted);
    EXPECT_FALSE(book.add(Game(RecordKey{2, {3, 3}}, 5, 5, 1)).counted);
    EXPECT_EQ(book.levels().size(), 1u);
}

TEST(RecordBook, EachPresetAndEachCustomSizeKeepsItsOwnRecords) {
    struct Case {
        int level;
        GridSize size;
        RecordKey key;
    };
    const Case cases[] = {
        {0, {3, 3}, RecordKey::preset(0)},
        {3, {8, 6}, RecordKey::preset(3)},
        {kCustomLevel, {3, 3}, RecordKey::custom({3, 3})},  // the default custom size
        {kCustomLevel, {5, 7}, RecordKey::custom({5, 7})},
        {kCustomLevel, {7, 5}, RecordKey::custom({7, 5})},
        // A level only a damaged settings file holds plays the board's default size.
        {9, {4, 3}, RecordKey::preset(1)},
        {-1, {5, 7}, RecordKey::custom({5, 7})},
    };
    RecordBook book;
    unsigned seconds = 100;
    for (const Case& c : cases) {
        const RecordKey key = RecordKey::of(c.level, c.size);
        EXPECT_EQ(key, c.key) << c.level << " " << c.size.rows << "x" << c.size.columns;
        book.add(Game(key, seconds--, 50, 1));
    }
    EXPECT_NE(RecordKey::custom({3, 3}), RecordKey::preset(0));
    // Six keys, the damaged level's game counted with the preset of its size: presets by level,
    // then custom sizes by rows and columns.
    std::vector<RecordKey> order;
    for (const auto& [key, record] : book.levels()) order.push_back(key);
    const std::vector<RecordKey> expected = {RecordKey::preset(0),      RecordKey::preset(1),
                                             RecordKey::preset(3),      RecordKey::custom({3, 3}),
                                             RecordKey::custom({5, 7}), RecordKey::custom({7, 5})};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(book.find(RecordKey::custom({5, 7}))->finished, 2);
    EXPECT_EQ(book.find(RecordKey::custom({3, 3}))->bestTime->value, 98);
    EXPECT_EQ(book.find(RecordKey::preset(0))->bestTime->value, 100);
}

TEST(RecordBook, StoredRecordsAreKeptOnlyWhenTheyMakeSense) {
    const Best good{42, Day(5)};
    struct Case {
        const char* what;
        RecordKey key;
        LevelRecord stored;
        std::optional<LevelRecord> kept;
    };
    const Case cases[] = {
        {"whole", RecordKey::preset(0), {good, good, 7}, LevelRecord{good, good, 7}},
        {"bests without a count",
         RecordKey::preset(0),
         {good, std::nullopt, 0},
         LevelRecord{good, std::nullopt, 1}},
        {"a count alone",
         RecordKey::custom({3, 3}),
         {std::nullopt, std::nullopt, 3},
         LevelRecord{std::nullopt, std::nullopt, 3}},
        {"a negative best",
         RecordKey::preset(0),
         {Best{-1, Day(5)}, good, 2},
         LevelRecord{std::nullopt, good, 2}},
        {"a day that does not exist",
         RecordKey::preset(0),
         {Best{1, year{2026} / February / day(30)}, good, 2},
         LevelRecord{std::nullopt, good, 2}},
        {"nothing", RecordKey::preset(0), {std::nullopt, std::nullopt, 0}, std::nullopt},
        {"a negative count alone",
         RecordKey::preset(0),
         {std::nullopt, std::nullopt, -4},
         std::nullopt},
        {"a preset at another size", RecordKey{0, {4, 4}}, {good, good, 1}, std::nullopt},
        {"a custom size too large", RecordKey::custom({3, 9}), {good, good, 1}, std::nullopt},
        {"an unknown level", RecordKey{5, {4, 4}}, {good, good, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordBook book;
        book.set(c.key, c.stored);
        const LevelRecord* got = book.find(c.key);
        ASSERT_EQ(got != nullptr, c.kept.has_value());
        if (got) {
            EXPECT_EQ(*got, *c.kept);
        }
    }
}

}  // namespace
