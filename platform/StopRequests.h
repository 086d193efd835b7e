#pragma once
// Stops the system asks for: SIGTERM (kill, a session manager, a service manager, timeout) and
// SIGINT (Ctrl+C in a terminal). Left to their default, they end the process at once, with
// nothing saved; caught, they reach the program as an ordinary event.
#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

class StopRequests {
public:
    // While the object lives, SIGTERM and SIGINT no longer end the process: each one calls
    // `onStop` with its number from whichever event loop runs, a modal box's included. The
    // handlers it replaced come back when it goes. One object at a time.
    explicit StopRequests(std::function<void(int signal)> onStop);
    ~StopRequests();
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

    // False when the system refused the handlers: the signals then keep their default.
    bool active() const { return m_active; }

private:
    void deliver();

    std::function<void(int)> m_onStop;
    int m_fds[2] = {-1, -1};  // a socket pair: the handler writes, the event loop reads
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[2]{};
    bool m_active = false;
};

}  // namespace platform
