#pragma once
// The player's records: for each preset level and each custom size, the best time and the
// fewest steps (each with the day it was set) and how many games counted. Plain values and
// the rules of what a finished game changes; the store keeps them in a file.
#include <chrono>
#include <map>
#include <optional>

#include "game/GridSizes.h"

namespace game {

using Date = std::chrono::year_month_day;

// What records are kept apart by: each preset level, and each size played at the custom
// level. A custom size equal to a preset's is the custom level's own, apart from the preset.
struct RecordKey {
    int level = 0;  // 0..3 presets, kCustomLevel
    GridSize size{};

    static RecordKey preset(int level) { return {level, kPresetSizes[level]}; }
    static RecordKey custom(GridSize size) { return {kCustomLevel, size}; }
    // The key of a game played at `level` and `size`. A level the game does not know (only a
    // damaged settings file holds one) counts as the level its size amounts to.
    static RecordKey of(int level, GridSize size);

    bool isCustom() const { return level == kCustomLevel; }
    // A preset with its own size, or a custom size the board can deal.
    bool valid() const;

    friend bool operator==(const RecordKey&, const RecordKey&) = default;
    // Presets by level, then custom sizes by rows and columns.
    friend bool operator<(const RecordKey& a, const RecordKey& b);
};

// One best result and the day it was set.
struct Best {
    int value = 0;  // seconds or steps
    Date date{};
    friend bool operator==(const Best&, const Best&) = default;
};

struct LevelRecord {
    std::optional<Best> bestTime;  // seconds
    std::optional<Best> fewestSteps;
    int finished = 0;  // games that counted
    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

// A game as it ended.
struct FinishedGame {
    RecordKey key;
    unsigned seconds = 0;
    int steps = 0;
    bool assisted = false;   // a hint or a played solution helped: it counts for nothing
    std::optional<int> par;  // the fewest steps its deal needed, where the solver proved it
    Date date{};
};

// What a finished game changed.
struct RecordOutcome {
    bool counted = false;
    bool newBestTime = false;
    bool newFewestSteps = false;
    bool newRecord() const { return newBestTime || newFewestSteps; }
};

class RecordBook {
public:
    using Levels = std::map<RecordKey, LevelRecord>;

    // Counts a game that nobody helped (undo and redo are the player's own) and keeps each of
    // its results that is strictly better than the level's: a tie keeps the earlier record.
    // The first counted game of a level sets both.
    RecordOutcome add(const FinishedGame& game);

    const Levels& levels() const { return m_levels; }
    // The level's record, or nullptr when none was kept.
    const LevelRecord* find(const RecordKey& key) const;
    bool empty() const { return m_levels.empty(); }

    // A record as stored. A best below zero or without a real day is left out, and so is a
    // record for a key the game cannot deal or one holding nothing; a count below the game
    // its bests prove is raised to it.
    void set(const RecordKey& key, LevelRecord record);

    friend bool operator==(const RecordBook&, const RecordBook&) = default;

private:
    Levels m_levels;
};

}  // namespace game
