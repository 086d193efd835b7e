#pragma once
// Files and the process: existence, the executable's place, deletion, opening addresses,
// restart and exit. Tests redirect the executable's directory and the process calls.
#include <QString>
#include <optional>

class QFile;

namespace platform {

// What a path names once links are followed. Only a regular file is ever opened for reading:
// opening a FIFO blocks until a writer comes, a device may never end, a link loop never resolves.
enum class PathKind { Missing, Regular, Other };
PathKind classifyPath(const QString& path);

// Identifies one version of a regular file, so that what was made from it can be kept. The
// modification time alone can be set back (copies that keep times, archives with times in
// whole seconds); a file put in place by renaming is another inode, and any write or time
// change moves the status-change time, which nothing can set back.
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// The stamp of a regular file; nothing for anything else.
std::optional<FileStamp> regularFileStamp(const QString& path);

// Opens the path for reading only when it is a regular file, without ever blocking on one that
// is not; the file is then read as usual (it has no name, only a handle).
bool openRegularFile(const QString& path, QFile& file, FileStamp* stamp = nullptr);

// Puts `bytes` in a new file at the path, on the disk before this returns; never over anything
// already there (Taken, then), and nothing is left of a file that could not be written whole.
enum class NewFile { Written, Taken, Failed };
NewFile writeNewFile(const QString& path, const QByteArray& bytes);

// Whether the path, taken as written, names a file, a folder or anything else. A path is as
// long as the system allows, and counts as missing when the system refuses it.
bool fileExists(const QString& path);
bool deleteFile(const QString& path);

QString executablePath();
// The executable's directory with a trailing separator.
QString executableDir();
// The executable's file name without extension (caption of the standard warnings).
QString executableBaseName();
// Tests run the program in a directory of their own; an empty text removes the override.
void setExecutableDirOverride(const QString& dir);

// What the program asks of the process and the desktop; tests install a recorder.
class ProcessHooks {
public:
    virtual ~ProcessHooks() = default;
    virtual void openUrl(const QString& url);  // web or mailto: address
    virtual void restartExecutable();          // starts the executable again, no shell
};
ProcessHooks& process();
// Installs a replacement (not owned); nullptr restores the real one.
void setProcessHooks(ProcessHooks* hooks);
// Only http:, https: and mailto: addresses are opened; anything else is refused.
bool isOpenableUrl(const QString& url);

}  // namespace platform
