#include "solver/SeenPositions.h"

#include <algorithm>

namespace game {

void SeenPositions::restart() {
    constexpr size_t kFirstSize = size_t{1} << 12;
    if (m_entries.size() < kFirstSize) m_entries.resize(kFirstSize);
    m_mask = kFirstSize - 1;
    m_count = 0;
    nextStamp();
}

// A new stamp leaves every entry unused without clearing them all.
void SeenPositions::nextStamp() {
    if (++m_stamp == 0) {
        std::fill(m_entries.begin(), m_entries.end(), Entry{});
        m_stamp = 1;
    }
}

void SeenPositions::grow() {
    const size_t oldSize = m_mask + 1;
    m_mask = 2 * m_mask + 1;
    if (m_entries.size() <= m_mask) {
        // A new table, unused throughout: the entries go straight across.
        std::vector<Entry> old(m_mask + 1);
        old.swap(m_entries);
        for (size_t i = 0; i < oldSize; ++i) {
            if (old[i].stamp == m_stamp) m_entries[find(old[i].hash)] = old[i];
        }
        return;
    }
    // The same table: the entries step aside while a new stamp leaves it unused.
    m_moving.clear();
    for (size_t i = 0; i < oldSize; ++i) {
        if (m_entries[i].stamp == m_stamp) m_moving.push_back(m_entries[i]);
    }
    nextStamp();
    for (Entry entry : m_moving) {
        entry.stamp = m_stamp;
        m_entries[find(entry.hash)] = entry;
    }
}

}  // namespace game
