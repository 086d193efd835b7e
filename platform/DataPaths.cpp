// Where the game's data and settings are, on Qt's file classes.
#include "platform/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/Files.h"

namespace platform {
namespace {

QString withSeparator(const QString& dir) {
    QString native = QDir::toNativeSeparators(dir);
    if (!native.endsWith(QDir::separator())) native += QDir::separator();
    return native;
}

// Where a prefix installed as a whole keeps the data of the game in its bin folder.
QString prefixDataDir(const QString& exeDir) {
    return QDir::fromNativeSeparators(exeDir) + QStringLiteral("/../share/") +
           QLatin1String(kAppDirName);
}

// A base directory: the variable's value when it is an absolute path, else `fallback` under home.
QString baseDirFrom(const QString& variable, const QString& home, const QString& fallback) {
    if (!variable.isEmpty() && QDir::isAbsolutePath(variable)) return QDir::cleanPath(variable);
    // Without a home the root is what the toolkit reports too; it beats a relative path.
    const QString base = home.isEmpty() ? QDir::rootPath() : home;
    return QDir::cleanPath(base + u'/' + fallback);
}

QString settingsFileIn(const QString& configHome) {
    return QDir::toNativeSeparators(configHome + u'/' + QLatin1String(kAppDirName) + u'/' +
                                    QLatin1String(kSettingsFileName));
}

}  // namespace

bool makePrivateDir(const QString& dir) {
    const QFileInfo info(dir);
    if (info.isDir()) return true;
    if (info.exists() || info.isSymLink()) return false;
    const QString parent = QFileInfo(QDir::cleanPath(dir)).absolutePath();
    if (parent == QDir::cleanPath(dir) || !makePrivateDir(parent)) return false;
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Another copy of the game may have made it in the meantime.
    return QDir().mkdir(dir, ownerOnly) || QFileInfo(dir).isDir();
}

QStringList dataSearchDirs(const QString& exeDir, const QString& builtInDataDir) {
    QStringList dirs;
    QStringList seen;  // compared after cleaning, so "bin/../share" and "share" are one folder
    const auto add = [&](const QString& dir) {
        if (dir.isEmpty()) return;
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(dir));
        if (seen.contains(clean)) return;
        seen.append(clean);
        dirs.append(withSeparator(clean));
    };
    add(exeDir);
    if (!exeDir.isEmpty()) add(prefixDataDir(exeDir));
    add(builtInDataDir);
    return dirs;
}

QString findDataFolder(const QString& name, const QStringList& searchDirs) {
    for (const QString& dir : searchDirs) {
        if (QFileInfo(dir + name).isDir()) return withSeparator(dir + name);
    }
    return searchDirs.isEmpty() ? withSeparator(name) : withSeparator(searchDirs.first() + name);
}

QString configHomeFrom(const QString& xdgConfigHome, const QString& home) {
    return baseDirFrom(xdgConfigHome, home, QStringLiteral(".config"));
}

QString cacheHomeFrom(const QString& xdgCacheHome, const QString& home) {
    return baseDirFrom(xdgCacheHome, home, QStringLiteral(".cache"));
}

QString choosePictureCacheDir(const QString& cacheHome, const QString& settingsPath) {
    const QString dir = QDir::cleanPath(cacheHome + u'/' + QLatin1String(kAppDirName));
    const QString settingsDir = QFileInfo(settingsPath).absolutePath();
    return QDir::cleanPath(settingsDir) == dir ? QString() : dir;
}

bool isInstalledGame(const QString& exeDir, const DataPlaces& places) {
    if (exeDir.isEmpty()) return false;
    const QString installed = withSeparator(QDir::cleanPath(prefixDataDir(exeDir)));
    return places.picturesDir.startsWith(installed) || places.soundsDir.startsWith(installed);
}

QString chooseSettingsPath(const QString& exeDir, bool installed,
                           const std::function<bool()>& exeDirWritable, const QString& configHome) {
    if (!installed && exeDirWritable()) {
        return withSeparator(exeDir) + QLatin1String(kSettingsFileName);
    }
    return settingsFileIn(configHome);
}

bool isDirWritable(const QString& dir) {
    if (!QFileInfo(dir).isDir()) return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".tessarin-probe-XXXXXX")));
    return probe.open();
}

bool ensureSettingsFolder(const QString& settingsPath) {
    if (settingsPath.isEmpty()) return false;
    return makePrivateDir(QFileInfo(settingsPath).absolutePath());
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
    places.settingsPath = chooseSettingsPath(
        exeDir, isInstalledGame(exeDir, places), [&exeDir] { return isDirWritable(exeDir); },
        configHome);
    places.pictureCacheDir = choosePictureCacheDir(
        cacheHomeFrom(qEnvironmentVariable("XDG_CACHE_HOME"), home), places.settingsPath);
    places.searchDirs = searchDirs;
    return places;
}

QString solverTablesDir(const DataPlaces& places) {
    return findDataFolder(QLatin1String(kSolverTablesDirName), places.searchDirs);
}

}  // namespace platform
