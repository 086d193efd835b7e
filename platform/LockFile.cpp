// Lock files on flock(2), in the layout older copies of the game (QLockFile) read and respect.
#include "platform/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace platform {
namespace {

// A turn lasts one rewrite of a small file; a waiting copy looks again this often.
constexpr auto kPoll = std::chrono::milliseconds(10);
// Each holder removes the file as it lets go, so a lock can be won on a file already gone;
// the next attempt opens the one now at the path.
constexpr int kAttempts = 100;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The holder's process, program and machine: an older copy that reads them counts the lock as
// held while that process runs, and takes it over once the process is gone.
QByteArray holderText() {
    const QString program =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    return QByteArray::number(qint64(::getpid())) + '\n' + program.toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

}  // namespace

LockFile::LockFile(QString path) : m_path(std::move(path)) {}

LockFile::~LockFile() { unlock(); }

LockFile::State LockFile::tryLock() {
    if (m_fd >= 0) return State::Held;
    const QByteArray name = QFile::encodeName(m_path);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat found {};
        // Only a regular file or nothing is ever opened: opening a device can act on it.
        if (::lstat(name.constData(), &found) == 0 && !S_ISREG(found.st_mode)) {
            return State::Unavailable;
        }
        // Anything put in its place since is not followed (a link) and cannot block (a FIFO).
        const int fd =
            ::open(name.constData(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0) return State::Unavailable;
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            return State::Unavailable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? State::Busy : State::Unavailable;
        }
        // Won on a file that its holder removed as it let go: that lock guards nothing.
        if (::lstat(name.constData(), &found) != 0 || !sameFile(found, held)) {
            ::close(fd);
            continue;
        }
        const QByteArray text = holderText();
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), text.size());
        }
        m_fd = fd;
        return State::Held;
    }
    return State::Busy;
}

LockFile::State LockFile::lock(int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const State state = tryLock();
        if (state != State::Busy || waited.hasExpired(timeoutMs)) return state;
        std::this_thread::sleep_for(kPoll);
    }
}

void LockFile::unlock() {
    if (m_fd < 0) return;
    // Removed while still held: whoever waits on this file then finds it gone, and takes the
    // next one made at the path.
    const QByteArray name = QFile::encodeName(m_path);
    struct stat held {
    }, found{};
    if (::fstat(m_fd, &held) == 0 && ::lstat(name.constData(), &found) == 0 &&
        sameFile(found, held)) {
        ::unlink(name.constData());
    }
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace platform
