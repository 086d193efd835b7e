// Where the sample pictures, the sounds and Puzzle.ini are found: beside the executable first,
// then the installed data folder; the settings beside the executable only when it is writable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "tests/platform/TempFiles.h"

using namespace platform;
using platform_test::WriteBytes;

namespace {

class DataPathsTest : public platform_test::TempDirTest {
protected:
    // A folder under the temporary directory, made with its parents; with a trailing slash.
    QString makeDir(const QString& relative) {
        EXPECT_TRUE(QDir(m_dir.path()).mkpath(relative)) << relative.toStdString();
        return path(relative) + u'/';
    }
};

TEST_F(DataPathsTest, SearchGoesBesideTheExecutableThenThePrefixThenTheBuiltInFolder) {
    const QString bin = makeDir(QStringLiteral("prefix/bin"));
    const QString relocated = path(QStringLiteral("prefix/share/tessarin/"));
    const QString builtIn = path(QStringLiteral("usr/share/tessarin"));

    EXPECT_EQ(dataSearchDirs(bin, builtIn), (QStringList{bin, relocated, builtIn + u'/'}));
    // A build installed where it was configured to: the two installed folders are one.
    EXPECT_EQ(dataSearchDirs(bin, path(QStringLiteral("prefix/share/tessarin"))),
              (QStringList{bin, relocated}));
    EXPECT_EQ(dataSearchDirs(bin, QString()), (QStringList{bin, relocated}));
    EXPECT_EQ(dataSearchDirs(bin, bin), (QStringList{bin, relocated}));
    // The packaged program lives in games/ and finds the same data folder.
    const QString games = makeDir(QStringLiteral("prefix/games"));
    EXPECT_EQ(dataSearchDirs(games, builtIn), (QStringList{games, relocated, builtIn + u'/'}));
}

TEST_F(DataPathsTest, EachDataFolderComesFromTheFirstPlaceThatHasIt) {
    const QString bin = makeDir(QStringLiteral("prefix/bin"));
    const QString installed = makeDir(QStringLiteral("prefix/share/tessarin"));
    const QString builtIn = makeDir(QStringLiteral("usr/share/tessarin"));
    const QStringList search = dataSearchDirs(bin, builtIn);

    struct Case {
        const char* what;
        QStringList dirs;  // folders to create, relative to the temporary directory
        QStringList files;
        QString expectPics;
        QString expectSounds;
        bool installed;  // the data came from <exe>/../share/tessarin
    };
    const Case cases[] = {
        {"portable copy: everything beside the executable",
         {"prefix/bin/Pics", "prefix/bin/Sounds", "prefix/share/tessarin/Pics",
          "prefix/share/tessarin/Sounds"},
         {},
         bin + "Pics/",
         bin + "Sounds/",
         false},
        {"installed: the prefix's data folder",
         {"prefix/share/tessarin/Pics", "prefix/share/tessarin/Sounds", "usr/share/tessarin/Pics"},
         {},
         installed + "Pics/",
         installed + "Sounds/",
         true},
        {"each folder found on its own",
         {"prefix/bin/Pics", "prefix/share/tessarin/Sounds"},
         {},
         bin + "Pics/",
         installed + "Sounds/",
         true},
        {"relocated prefix gone: the folder the build installed to",
         {"usr/share/tessarin/Pics", "usr/share/tessarin/Sounds"},
         {},
         builtIn + "Pics/",
         builtIn + "Sounds/",
         false},
        {"a file named like the folder does not count",
         {"prefix/share/tessarin/Pics"},
         {"prefix/bin/Pics"},
         installed + "Pics/",
         bin + "Sounds/",
         true},
        {"found nowhere: beside the executable, as a portable copy would have it",
         {},
         {},
         bin + "Pics/",
         bin + "Sounds/",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* sub : {"prefix/bin/Pics", "prefix/bin/Sounds",
                                "prefix/share/tessarin/Pics", "prefix/share/tessarin/Sounds",
                                "usr/share/tessarin/Pics", "usr/share/tessarin/Sounds"}) {
            QDir(path(QLatin1String(sub))).removeRecursively();
            QFile::remove(path(QLatin1String(sub)));
        }
        for (const QString& dir : c.dirs) makeDir(dir);
        for (const QString& file : c.files) WriteBytes(path(file), "x");

        DataPlaces places;
        places.picturesDir = findDataFolder(QStringLiteral("Pics"), search);
        places.soundsDir = findDataFolder(QStringLiteral("Sounds"), search);
        EXPECT_EQ(places.picturesDir, c.expectPics);
        EXPECT_EQ(places.soundsDir, c.expectSounds);
        EXPECT_EQ(isInstalledGame(bin, places), c.installed);
    }
}

TEST(DataPathsDecisionTest, OnlyAGameInAFolderOfItsOwnKeepsItsSettingsBesideIt) {
    struct Case {
        const char* what;
        QString exeDir;
        bool installed;
        bool writable;
        QString expect;
        int probes;  // how often the executable's folder may be tried
    };
    const QString config = QStringLiteral("/home/u/.config/tessarin/Puzzle.ini");
    const Case cases[] = {
        {"own folder, writable", "/opt/game/", false, true, "/opt/game/Puzzle.ini", 1},
        {"own folder without a separator", "/opt/game", false, true, "/opt/game/Puzzle.ini", 1},
        {"own folder, read-only", "/opt/game/", false, false, config, 1},
        {"installed, bin writable", "/home/u/.local/bin/", true, true, config, 0},
        {"installed, bin read-only", "/usr/bin/", true, false, config, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int probes = 0;
        const auto writable = [&] {
            ++probes;
            return c.writable;
        };
        EXPECT_EQ(
            chooseSettingsPath(c.exeDir, c.installed, writable, QStringLiteral("/home/u/.config")),
            c.expect);
        EXPECT_EQ(probes, c.probes);
    }
}

TEST(DataPathsDecisionTest, ConfigAndCacheFoldersFollowTheBaseDirectoryRules) {
    struct Case {
        QString xdg;
        QString home;
        QString config;
        QString cache;
    };
    const Case cases[] = {
        {"/tmp/x", "/home/u", "/tmp/x", "/tmp/x"},
        {"/tmp/x/", "/home/u", "/tmp/x", "/tmp/x"},
        {"", "/home/u", "/home/u/.config", "/home/u/.cache"},
        {"relative/x", "/home/u", "/home/u/.config", "/home/u/.cache"},  // relative: ignored
        {"", "", "/.config", "/.cache"},
    };
    for (const Case& c : cases) {
        const std::string trace =
            "XDG_*_HOME='" + c.xdg.toStdString() + "' HOME='" + c.home.toStdString() + "'";
        EXPECT_EQ(configHomeFrom(c.xdg, c.home), c.config) << trace;
        EXPECT_EQ(cacheHomeFrom(c.xdg, c.home), c.cache) << trace;
    }
}

// Copies of pictures are kept in the cache folder, never beside Puzzle.ini.
TEST(DataPathsDecisionTest, PictureCopiesGoToTheCacheFolderNotBesideTheSettings) {
    EXPECT_EQ(choosePictureCacheDir(QStringLiteral("/home/u/.cache"),
                                    QStringLiteral("/home/u/.config/tessarin/Puzzle.ini")),
              QStringLiteral("/home/u/.cache/tessarin"));
    EXPECT_EQ(choosePictureCacheDir(QStringLiteral("/home/u/.cache/"),
                                    QStringLiteral("/opt/game/Puzzle.ini")),
              QStringLiteral("/home/u/.cache/tessarin"));
    // Both base directories set to one folder: no cache rather than copies beside the settings.
    EXPECT_EQ(choosePictureCacheDir(QStringLiteral("/home/u/same"),
                                    QStringLiteral("/home/u/same/tessarin/Puzzle.ini")),
              QString());
}

TEST_F(DataPathsTest, WritableFolderIsProbedForRealAndLeftClean) {
    const QString dir = makeDir(QStringLiteral("bin"));
    EXPECT_TRUE(isDirWritable(dir));
    EXPECT_TRUE(
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "the probe left a file behind";
    EXPECT_FALSE(isDirWritable(path(QStringLiteral("missing"))));
    WriteBytes(path(QStringLiteral("file")), "x");
    EXPECT_FALSE(isDirWritable(path(QStringLiteral("file"))));

    if (geteuid() == 0) return;  // permission bits do not stop the superuser
    ASSERT_TRUE(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(isDirWritable(dir));
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(DataPathsTest, SettingsFolderIsCreatedOnDemandForItsOwnerOnly) {
    const QString ini = path(QStringLiteral("cfg/tessarin/Puzzle.ini"));
    ASSERT_FALSE(QFileInfo::exists(path(QStringLiteral("cfg"))));
    EXPECT_TRUE(ensureSettingsFolder(ini));
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const char* made : {"cfg", "cfg/tessarin"}) {
        const QFileInfo folder(path(QLatin1String(made)));
        EXPECT_TRUE(folder.isDir()) << made;
        // What Qt reports for the user counts the owner's bits; compare the owner's and the rest.
        EXPECT_EQ(folder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  ownerOnly)
            << made;
    }
    EXPECT_FALSE(QFileInfo::exists(ini)) << "only the folder is made; the file waits for a save";
    EXPECT_TRUE(ensureSettingsFolder(ini));  // already there
    // A folder that is already there keeps its permissions.
    const QString shared = makeDir(QStringLiteral("shared"));
    const auto open =
        ownerOnly | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(shared, open));
    EXPECT_TRUE(ensureSettingsFolder(shared + QStringLiteral("Puzzle.ini")));
    EXPECT_EQ(
        QFileInfo(shared).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
        open);

    WriteBytes(path(QStringLiteral("blocker")), "x");
    EXPECT_FALSE(ensureSettingsFolder(path(QStringLiteral("blocker/tessarin/Puzzle.ini"))));
    EXPECT_FALSE(ensureSettingsFolder(QString()));
}

TEST_F(DataPathsTest, ThisRunKeepsItsSettingsBesideAFolderOfItsOwnAndAnInstalledGamesInConfig) {
    const QString bin = makeDir(QStringLiteral("prefix/bin"));
    const QString installed = makeDir(QStringLiteral("prefix/share/tessarin"));
    makeDir(QStringLiteral("prefix/share/tessarin/Pics"));
    makeDir(QStringLiteral("prefix/share/tessarin/Sounds"));
    makeDir(QStringLiteral("prefix/share/tessarin/Solver"));
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("cfg")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", path(QStringLiteral("cache")).toLocal8Bit());
    setExecutableDirOverride(bin);

    DataPlaces places = locateDataPlaces();
    EXPECT_EQ(places.picturesDir, installed + "Pics/");
    EXPECT_EQ(places.soundsDir, installed + "Sounds/");
    EXPECT_EQ(solverTablesDir(places), installed + "Solver/");
    EXPECT_EQ(places.settingsPath, path(QStringLiteral("cfg/tessarin/Puzzle.ini")));

    // The same folder with the data beside the executable is a folder of its own.
    makeDir(QStringLiteral("prefix/bin/Pics"));
    makeDir(QStringLiteral("prefix/bin/Sounds"));
    makeDir(QStringLiteral("prefix/bin/Solver"));
    places = locateDataPlaces();
    EXPECT_EQ(places.soundsDir, bin + "Sounds/");
    EXPECT_EQ(solverTablesDir(places), bin + "Solver/");
    EXPECT_EQ(places.settingsPath, bin + "Puzzle.ini");
    EXPECT_EQ(places.pictureCacheDir, path(QStringLiteral("cache/tessarin")));
    EXPECT_FALSE(QFileInfo::exists(places.pictureCacheDir)) << "made by the first copy only";

    setExecutableDirOverride(QString());
    qputenv("XDG_CACHE_HOME", savedCache);
    if (savedXdg.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", savedXdg);
    }
}

}  // namespace
