#include "game/RecordBook.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace game {
namespace {

// Keeps `candidate` when it beats the best so far; equal is not better.
bool improve(std::optional<Best>& best, int candidate, Date date) {
    if (best && best->value <= candidate) return false;
    best = Best{candidate, date};
    return true;
}

}  // namespace

RecordKey RecordKey::of(int level, GridSize size) {
    if (isPresetLevel(level)) return preset(level);
    if (level == kCustomLevel) return custom(size);
    const int amounts = classifyLevel(size.rows, size.columns);
    return isPresetLevel(amounts) ? preset(amounts) : custom(size);
}

bool RecordKey::valid() const {
    if (isPresetLevel(level)) return size == kPresetSizes[level];
    return isCustom() && size.rows >= kMinRows && size.rows <= kMaxRows &&
           size.columns >= kMinColumns && size.columns <= kMaxColumns;
}

bool operator<(const RecordKey& a, const RecordKey& b) {
    return std::tie(a.level, a.size.rows, a.size.columns) <
           std::tie(b.level, b.size.rows, b.size.columns);
}

RecordOutcome RecordBook::add(const FinishedGame& game) {
    RecordOutcome outcome;
    if (game.assisted || !game.key.valid()) return outcome;
    LevelRecord& record = m_levels[game.key];
    outcome.counted = true;
    record.finished = record.finished < INT_MAX ? record.finished + 1 : INT_MAX;
    // A clock that ran past what a record holds keeps the longest time it can.
    const int seconds = static_cast<int>(std::min<unsigned>(game.seconds, INT_MAX));
    outcome.newBestTime = improve(record.bestTime, seconds, game.date);
    outcome.newFewestSteps = improve(record.fewestSteps, std::max(game.steps, 0), game.date);
    return outcome;
}

const LevelRecord* RecordBook::find(const RecordKey& key) const {
    const auto it = m_levels.find(key);
    return it == m_levels.end() ? nullptr : &it->second;
}

void RecordBook::set(const RecordKey& key, LevelRecord record) {
    if (!key.valid()) return;
    for (std::optional<Best>* best : {&record.bestTime, &record.fewestSteps}) {
        if (*best && ((*best)->value < 0 || !(*best)->date.ok())) best->reset();
    }
    if (record.bestTime || record.fewestSteps) record.finished = std::max(record.finished, 1);
    if (record.finished <= 0) {
        m_levels.erase(key);
        return;
    }
    m_levels[key] = record;
}

}  // namespace game
