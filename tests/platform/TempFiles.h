#pragma once
// Small helpers for tests that need real files in a temporary directory of their own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <vector>

namespace platform_test {

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Makes something at the path that is not a regular file; false when the system refuses.
struct NotRegularFile {
    const char* kind;
    std::function<bool(const QString& path)> make;
};

inline bool MakeUnixSocket(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return false;
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);  // the socket's name stays in the directory
    return bound;
}

// Every kind of path that must read as an unreadable file, and never block or run forever:
// opening a FIFO waits for a writer, /dev/zero never ends, a link loop never resolves.
inline const std::vector<NotRegularFile>& NotRegularFiles() {
    static const std::vector<NotRegularFile> kinds = {
        {"fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p), 0600) == 0; }},
        {"link to fifo",
         [](const QString& p) {
             return ::mkfifo(QFile::encodeName(p + ".fifo"), 0600) == 0 &&
                    QFile::link(p + ".fifo", p);
         }},
        {"directory", [](const QString& p) { return QDir().mkdir(p); }},
        {"endless device", [](const QString& p) { return QFile::link("/dev/zero", p); }},
        {"socket", MakeUnixSocket},
        {"link loop",
         [](const QString& p) { return QFile::link(p + ".2", p) && QFile::link(p, p + ".2"); }},
    };
    return kinds;
}

// Runs `body` in a child process: true when it came to an end within `boundSeconds` and answered
// true. What must never block is tried there, so that a test of it cannot hang when it does.
inline bool FinishesInChild(const std::function<bool()>& body, unsigned boundSeconds = 60) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::alarm(boundSeconds);  // a bound on a hang, never a measure of speed
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether the path names the same kind of thing as before (a link staying a link), compared
// without following it.
inline mode_t KindAt(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Sets a file's modification (and access) time, in nanoseconds since the epoch.
inline void SetModifiedNs(const QString& file, qint64 ns) {
    const struct timespec time = {static_cast<time_t>(ns / 1'000'000'000), ns % 1'000'000'000};
    const struct timespec times[2] = {time, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

inline qint64 StatusChangeNs(const QString& file) {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) return -1;
    return qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
}

// Makes a change to the file until its status-change time records it. Filesystems record times
// in ticks: a change within the tick of the one before looks the same to anything that reads
// the file's status, so it is made again until it is a change on record.
inline void UntilRecorded(const QString& file, const std::function<void()>& change) {
    const qint64 before = StatusChangeNs(file);
    for (int tries = 0; tries == 0 || (StatusChangeNs(file) == before && tries < 100000); ++tries) {
        change();
    }
}

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

}  // namespace platform_test
