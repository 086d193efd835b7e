#pragma once
// INI profile files: sections in brackets, key=value lines, UTF-8. Section and key names
// compare without case. Every write replaces the file atomically.
#include <QString>

namespace platform {

// The default when the file, section or key is missing; otherwise the number the value
// starts with after blanks (0 when it starts with no number).
int readProfileInt(const QString& path, const QString& section, const QString& key, int def);
// The default when missing; values are cut to 259 characters.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& def = QString());
// Creates file, section and key as needed and keeps everything else in the file.
bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value);

constexpr int kMaxPathChars = 260;  // buffers of 259 characters plus the terminator

}  // namespace platform
