#pragma once
// The turns that copies of the game take before they rewrite a file they share: a lock file
// beside it, held by flock(2) on an open handle, so that the lock of a copy that dies goes with
// it. Only a regular file is ever a lock: a FIFO, a device, a folder or a link in its place is
// left alone, never opened where it could block or be read, and there is then no lock to have.
#include <QString>

namespace platform {

class LockFile {
public:
    explicit LockFile(QString path);
    ~LockFile();  // lets go
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    enum class State {
        Held,         // this object holds the lock
        Busy,         // someone else does
        Unavailable,  // no lock can be had at the path (not a regular file, a folder that refuses
                      // it)
    };
    // Takes the lock when no one holds it, without waiting.
    State tryLock();
    // Takes the lock, waiting up to `timeoutMs` for whoever holds it to let go; Busy when they
    // did not.
    State lock(int timeoutMs);
    // Removes the lock file and lets go.
    void unlock();

private:
    QString m_path;
    int m_fd = -1;
};

}  // namespace platform
