// Test entry: a QApplication on the offscreen platform, sounds on SDL's dummy driver.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never a real device: the dummy driver, or the disk driver where a run asks for it.
    if (qgetenv("SDL_AUDIODRIVER") != "disk") qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
