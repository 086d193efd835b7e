// Where the game's data and settings are, on Qt's file classes.
#include "platform/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/Files.h"

namespace platform {
namespace {

QString WithSeparator(const QString& dir) {
    QString native = QDir::toNativeSeparators(dir);
    if (!native.endsWith(QDir::separator())) native += QDir::separator();
    return native;
}

}  // namespace

QStringList dataSearchDirs(const QString& exeDir, const QString& builtInDataDir) {
    QStringList dirs;
    QStringList seen;  // compared after cleaning, so "bin/../share" and "share" are one folder
    const auto add = [&](const QString& dir) {
        if (dir.isEmpty()) return;
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(dir));
        if (seen.contains(clean)) return;
        seen.append(clean);
        dirs.append(WithSeparator(clean));
    };
    add(exeDir);
    if (!exeDir.isEmpty()) {
        add(QDir::fromNativeSeparators(exeDir) + QStringLiteral("/../share/") +
            QLatin1String(kAppDirName));
    }
    add(builtInDataDir);
    return dirs;
}

QString findDataFolder(const QString& name, const QStringList& searchDirs) {
    for (const QString& dir : searchDirs) {
        if (QFileInfo(dir + name).isDir()) return WithSeparator(dir + name);
    }
    return searchDirs.isEmpty() ? WithSeparator(name) : WithSeparator(searchDirs.first() + name);
}

namespace {

// A base directory: the variable's value when it is an absolute path, else `fallback` under home.
QString BaseDirFrom(const QString& variable, const QString& home, const QString& fallback) {
    if (!variable.isEmpty() && QDir::isAbsolutePath(variable)) return QDir::cleanPath(variable);
    // Without a home the root is what the toolkit reports too; it beats a relative path.
    const QString base = home.isEmpty() ? QDir::rootPath() : home;
    return QDir::cleanPath(base + u'/' + fallback);
}

}  // namespace

QString configHomeFrom(const QString& xdgConfigHome, const QString& home) {
    return BaseDirFrom(xdgConfigHome, home, QStringLiteral(".config"));
}

QString cacheHomeFrom(const QString& xdgCacheHome, const QString& home) {
    return BaseDirFrom(xdgCacheHome, home, QStringLiteral(".cache"));
}

QString choosePictureCacheDir(const QString& cacheHome, const QString& settingsPath) {
    const QString dir = QDir::cleanPath(cacheHome + u'/' + QLatin1String(kAppDirName));
    const QString settingsDir = QFileInfo(settingsPath).absolutePath();
    return QDir::cleanPath(settingsDir) == dir ? QString() : dir;
}

QString chooseSettingsPath(const QString& exeDir, bool exeDirWritable, const QString& configHome) {
    const QString file = QLatin1String(kSettingsFileName);
    if (exeDirWritable) return WithSeparator(exeDir) + file;
    return QDir::toNativeSeparators(configHome + u'/' + QLatin1String(kAppDirName) + u'/' + file);
}

bool isDirWritable(const QString& dir) {
    if (!QFileInfo(dir).isDir()) return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".tessarin-probe-XXXXXX")));
    return probe.open();
}

bool ensureSettingsFolder(const QString& settingsPath) {
    if (settingsPath.isEmpty()) return false;
    return QDir().mkpath(QFileInfo(settingsPath).absolutePath());
}

QString builtInDataDir() {
#ifdef TESSARIN_INSTALLED_DATADIR
    return QStringLiteral(TESSARIN_INSTALLED_DATADIR);
#else
    return QString();
#endif
}

DataPlaces locateDataPlaces() {
    const QString exeDir = executableDir();
    const QStringList searchDirs = dataSearchDirs(exeDir, builtInDataDir());
    const QString home = qEnvironmentVariable("HOME", QDir::homePath());
    const QString configHome = configHomeFrom(qEnvironmentVariable("XDG_CONFIG_HOME"), home);
    DataPlaces places;
    places.picturesDir = findDataFolder(QLatin1String(kPicturesDirName), searchDirs);
    places.soundsDir = findDataFolder(QLatin1String(kSoundsDirName), searchDirs);
    places.settingsPath = chooseSettingsPath(exeDir, isDirWritable(exeDir), configHome);
    places.pictureCacheDir = choosePictureCacheDir(
        cacheHomeFrom(qEnvironmentVariable("XDG_CACHE_HOME"), home), places.settingsPath);
    return places;
}

}  // namespace platform
