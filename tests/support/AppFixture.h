#pragma once
// Drives the real main window on the offscreen platform: its own executable directory,
// every modal request answered by a script, sounds and process calls recorded.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/MainWindow.h"
#include "board/BoardWidget.h"
#include "board/PreviewWidget.h"
#include "platform/Files.h"
#include "platform/ModalHost.h"
#include "platform/Sound.h"
#include "tests/support/ModalScript.h"

struct RecordingSound : platform::SoundPlayer {
    std::vector<QString> played;
    bool play(const QString& path) override {
        played.push_back(path);
        return true;
    }
};

struct RecordingProcess : platform::ProcessHooks {
    std::vector<QString> opened;
    int restarts = 0;
    void openUrl(const QString& url) override { opened.push_back(url); }
    void restartExecutable() override { ++restarts; }
};

class AppFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Puts the solver's tables of this build beside the game, as a built game has them.
    void UseSolverTables();
    // Writes Puzzle.ini (raw text) before the window starts.
    void WriteIni(const QByteArray& text);
    QString IniPath() const { return m_dir.path() + QStringLiteral("/Puzzle.ini"); }
    QString ExeDir() const { return m_dir.path() + QStringLiteral("/"); }
    // Where the window keeps reduced copies of pictures: a folder of the test's own.
    QString CacheDir() const { return m_dir.path() + QStringLiteral("/cache/tessarin"); }
    // A picture file of the given size, with a different colour in every region.
    QString MakePicture(const QString& name, int width = 240, int height = 320);
    // Creates the window, initialises it and runs its first paint.
    void StartWindow();
    void Paint();
    // Chooses the picture through the open dialog (answers any size notice with OK).
    void ChoosePicture(const QString& path);
    // Sets the arrangement: tile numbers in row-major order, -1 for the blank.
    void Arrange(const std::vector<int>& tiles);
    // Puts the game in a phase without playing to it.
    void SetPhase(game::Phase phase) { m_dlg->controller().session().setPhase(phase); }
    game::Phase Phase() const { return m_dlg->controller().session().phase(); }
    // A release of the left button at a client point, and over the centre of a cell.
    void ClickAt(QPoint point);
    void ClickCell(int row, int column);
    void PressKey(Qt::Key key);
    void Command(int id);
    QString Text(int id) const;
    // The arrangement as tile numbers in row-major order.
    std::vector<int> Tiles();

    QTemporaryDir m_dir;
    QByteArray m_cacheHome;  // the run's, put back after the test
    ModalScript m_responder;
    RecordingSound m_sound;
    RecordingProcess m_process;
    std::unique_ptr<MainWindow> m_dlg;
};
