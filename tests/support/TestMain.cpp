// Test entry: a QApplication on the offscreen platform in the program's style, sounds on SDL's
// dummy driver, a cache folder of the run's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Style.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never a real device: the dummy driver, or the disk driver where a run asks for it.
    if (qgetenv("SDL_AUDIODRIVER") != "disk") qputenv("SDL_AUDIODRIVER", "dummy");
    // Never the user's cache: copies of the tests' pictures go to a folder of this run.
    const QTemporaryDir cache;
    if (!cache.isValid()) return 1;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication app(argc, argv);
    QApplication::setStyle(platform::createProgramStyle());  // the program's own
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
