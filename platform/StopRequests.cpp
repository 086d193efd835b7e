// SIGTERM and SIGINT turned into events: the handler only writes the signal's number into a
// socket pair, the one thing it may safely do; the event loop reads it and calls the program.
#include "platform/StopRequests.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <utility>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// The socket the handler writes to. A signal handler reaches no object, only this.
std::atomic<int> g_stopSocket{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Runs on whichever thread the signal interrupts: async-signal-safe calls only.
extern "C" void OnStopSignal(int signal) {
    const int savedErrno = errno;
    const int socket = g_stopSocket.load(std::memory_order_relaxed);
    if (socket >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // Never blocks: with the socket full, stops are already waiting to be read.
        [[maybe_unused]] const ssize_t written = ::write(socket, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

StopRequests::StopRequests(std::function<void(int)> onStop) : m_onStop(std::move(onStop)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_fds) != 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fds[1], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { deliver(); });
    g_stopSocket.store(m_fds[0]);

    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    m_active = true;
    for (int i = 0; i < 2; ++i) {
        if (::sigaction(kSignals[i], &action, &m_previous[i]) != 0) {
            m_active = false;
        } else if (m_previous[i].sa_handler == SIG_IGN) {
            // Started with the signal ignored (nohup, a background job): it stays ignored.
            ::sigaction(kSignals[i], &m_previous[i], nullptr);
        }
    }
}

StopRequests::~StopRequests() {
    if (m_fds[0] < 0) return;
    for (int i = 0; i < 2; ++i) ::sigaction(kSignals[i], &m_previous[i], nullptr);
    g_stopSocket.store(-1);
    m_notifier.reset();
    ::close(m_fds[0]);
    ::close(m_fds[1]);
}

void StopRequests::deliver() {
    unsigned char received[16];
    ssize_t count = 0;
    while ((count = ::read(m_fds[1], received, sizeof received)) > 0) {
        for (ssize_t i = 0; i < count; ++i) m_onStop(received[i]);
    }
}

}  // namespace platform
