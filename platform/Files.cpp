// Files and the process on Qt.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

QString& dirOverride() {
    static QString dir;
    return dir;
}

ProcessHooks*& installedHooks() {
    static ProcessHooks* hooks = nullptr;
    return hooks;
}

qint64 nanoseconds(const struct timespec& time) {
    return static_cast<qint64>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp stampOf(const struct stat& st) {
    return {static_cast<qint64>(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim),
            static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

}  // namespace

PathKind classifyPath(const QString& path) {
    if (path.isEmpty()) return PathKind::Missing;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // A dangling link is as missing as its target; a loop or a refused search is not.
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Other;
    }
    return S_ISREG(st.st_mode) ? PathKind::Regular : PathKind::Other;
}

std::optional<FileStamp> regularFileStamp(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 ||
        !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    return stampOf(st);
}

bool openRegularFile(const QString& path, QFile& file, FileStamp* stamp) {
    // Checked before opening so that no device is ever opened, and again on the open handle in
    // case the path changed in between; O_NONBLOCK keeps a FIFO swapped in from blocking open().
    if (classifyPath(path) != PathKind::Regular) return false;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (stamp) *stamp = stampOf(st);
    return true;
}

NewFile writeNewFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return NewFile::Failed;
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? NewFile::Taken : NewFile::Failed;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        done += written;
    }
    const bool whole = done == bytes.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !whole) {
        ::unlink(name.constData());
        return NewFile::Failed;
    }
    return NewFile::Written;
}

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

bool deleteFile(const QString& path) { return !path.isEmpty() && QFile::remove(path); }

QString executablePath() { return QCoreApplication::applicationFilePath(); }

QString executableDir() {
    QString dir = dirOverride().isEmpty() ? QCoreApplication::applicationDirPath() : dirOverride();
    dir = QDir::toNativeSeparators(dir);
    if (!dir.endsWith(QDir::separator())) dir += QDir::separator();
    return dir;
}

QString executableBaseName() { return QFileInfo(executablePath()).completeBaseName(); }

void setExecutableDirOverride(const QString& dir) { dirOverride() = dir; }

bool isOpenableUrl(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid()) return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == u"mailto") return !parsed.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !parsed.host().isEmpty();
}

void ProcessHooks::openUrl(const QString& url) {
    // The addresses are our own texts, but a bad text must never launch a local program.
    if (!isOpenableUrl(url)) return;
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

void ProcessHooks::restartExecutable() { QProcess::startDetached(executablePath(), {}); }

ProcessHooks& process() {
    static ProcessHooks real;
    return installedHooks() ? *installedHooks() : real;
}

void setProcessHooks(ProcessHooks* hooks) { installedHooks() = hooks; }

}  // namespace platform
