#pragma once
// A request to stop a solve, made from any thread and polled by the searches.
#include <atomic>
#include <cstdint>

namespace game {

class CancelToken {
public:
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_cancelled{false};
};

// The searches look at a request once every this many nodes plus one: often enough to stop
// within a millisecond, rarely enough to cost nothing.
inline constexpr std::uint64_t kCancelPollMask = 1023;

}  // namespace game
