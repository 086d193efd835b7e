#pragma once
// Where the game finds its sample pictures, sounds and solver tables and keeps Puzzle.ini.
//
// A folder copied as a whole (executable, Pics/, Sounds/, Puzzle.ini side by side) keeps
// working wherever it is put, so everything is looked for beside the executable first. An
// installed game has its data under <prefix>/share/tessarin/; its bin folder is shared by
// every program of the prefix, so its settings always live in the user's configuration folder.
//
// The decisions are plain functions of their inputs, so they are tested without touching the
// real executable's folder; locateDataPlaces() feeds them this run's facts.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

inline constexpr char kAppDirName[] = "tessarin";
inline constexpr char kSettingsFileName[] = "Puzzle.ini";
inline constexpr char kPicturesDirName[] = "Pics";
inline constexpr char kSoundsDirName[] = "Sounds";
inline constexpr char kSolverTablesDirName[] = "Solver";

// The folders in use for this run. The data folders end with a separator, like
// executableDir().
struct DataPlaces {
    QString picturesDir;
    QString soundsDir;
    QString settingsPath;
    QString pictureCacheDir;  // empty when there is none
    QStringList searchDirs;   // where the data was looked for, best first
};

// The folders searched for the data, best first, each with a trailing separator and without
// repeats: `exeDir` itself, `exeDir`/../share/tessarin (a relocated prefix), then
// `builtInDataDir` (the data folder the build was configured to install to; may be empty).
QStringList dataSearchDirs(const QString& exeDir, const QString& builtInDataDir);

// The first search folder that holds a folder `name`, as that sub-folder with a trailing
// separator. When none holds it, the one beside the executable (the first search folder), so
// that whatever the game then reports names the place a portable copy would use.
QString findDataFolder(const QString& name, const QStringList& searchDirs);

// $XDG_CONFIG_HOME when it is an absolute path, else `home`/.config; no trailing separator.
// The base directory rules ignore relative values.
QString configHomeFrom(const QString& xdgConfigHome, const QString& home);

// $XDG_CACHE_HOME when it is an absolute path, else `home`/.cache; no trailing separator.
QString cacheHomeFrom(const QString& xdgCacheHome, const QString& home);

// `cacheHome`/tessarin, where reduced copies of stored pictures are kept; none (empty) when that
// is the folder of the settings file, which holds settings only.
QString choosePictureCacheDir(const QString& cacheHome, const QString& settingsPath);

// Whether the data in use is an installed game's: a data folder found in
// `exeDir`/../share/tessarin rather than beside the executable.
bool isInstalledGame(const QString& exeDir, const DataPlaces& places);

// An installed game keeps Puzzle.ini in `configHome`/tessarin/ and never touches its bin
// folder. A game in a folder of its own keeps it beside the executable when
// `exeDirWritable()` says the folder takes files (a portable copy keeps its settings with it),
// otherwise in the configuration folder too.
QString chooseSettingsPath(const QString& exeDir, bool installed,
                           const std::function<bool()>& exeDirWritable, const QString& configHome);

// Whether a file can be created in `dir`: tried for real, because permission bits say nothing
// about read-only mounts or access control lists.
bool isDirWritable(const QString& dir);

// Makes `dir` and each missing folder above it, private to the player (0700): they hold what
// the player chose. True when it is a folder now, also when another copy made it meanwhile.
bool makePrivateDir(const QString& dir);

// Creates the folder that will hold `settingsPath` if it is missing (the configuration folder
// is made on the first save, not at start), each missing level readable by its owner only.
// False when it cannot be made.
bool ensureSettingsFolder(const QString& settingsPath);

// The data folder the build installs to, empty when the build did not say.
QString builtInDataDir();

// This run's folders and settings file, from executableDir(), the environment and the build.
// The solver's tables are not looked for here: nothing of the solver is touched at start.
DataPlaces locateDataPlaces();

// The folder of the solver's pattern tables, among the places' search folders.
QString solverTablesDir(const DataPlaces& places);

}  // namespace platform
