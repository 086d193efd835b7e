#pragma once
// The shared libraries this process has loaded (by the loader or dlopen), by path: what a start
// costs in libraries, seen from inside. A file only mapped to be read (a plugin's metadata, say)
// is not one of them.
#include <link.h>

#include <QString>
#include <QStringList>

namespace testfiles {

inline QStringList LoadedLibraries() {
    QStringList paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name) {
                static_cast<QStringList*>(out)->append(QString::fromLocal8Bit(info->dlpi_name));
            }
            return 0;
        },
        &paths);
    return paths;
}

// Those whose path contains `part`.
inline QStringList LoadedLibraries(const QString& part) { return LoadedLibraries().filter(part); }

}  // namespace testfiles
