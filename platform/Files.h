#pragma once
// Files and the process: existence, the executable's place, deletion, opening addresses,
// restart and exit. Tests redirect the executable's directory and the process calls.
#include <QString>

namespace platform {

// A path of 260 characters or more counts as missing; wildcards and directories match.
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
