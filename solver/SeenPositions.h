#pragma once
// The positions one search has reached, by hash, with the fewest moves that reached each. The
// table grows with what the search has seen, so that the many small searches stay in the cache,
// and a new search starts without clearing it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class SeenPositions {
public:
    // Forgets every position.
    void restart();
    // Records the moves for the position when it is new or reached in fewer; false (nothing
    // recorded) when it was reached in as few or fewer before.
    bool improve(std::uint64_t hash, std::uint16_t g) {
        size_t i = find(hash);
        if (m_entries[i].stamp == m_stamp) {
            if (m_entries[i].g <= g) return false;
            m_entries[i].g = g;
            return true;
        }
        // At most half full, so that probes stay short.
        if (2 * (m_count + 1) > m_mask + 1) {
            grow();
            i = find(hash);
        }
        m_entries[i] = {hash, m_stamp, g};
        ++m_count;
        return true;
    }

private:
    struct Entry {
        std::uint64_t hash;
        std::uint32_t stamp;  // the entry belongs to the current search when it is m_stamp
        std::uint16_t g;
    };
    size_t find(std::uint64_t hash) const {
        size_t i = static_cast<size_t>(hash) & m_mask;
        while (m_entries[i].stamp == m_stamp && m_entries[i].hash != hash) i = (i + 1) & m_mask;
        return i;
    }
    void nextStamp();
    void grow();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_moving;
    std::uint32_t m_stamp = 0;
    size_t m_mask = 0;  // the part in use, a power of two less one
    size_t m_count = 0;
};

}  // namespace game
