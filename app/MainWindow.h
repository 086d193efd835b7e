#pragma once
// The main window: owns the game session, the board renderer, the settings, the clock, the
// solver's controller and the records; turns what the player does on the board, with the keys
// and in the menus into game operations, and their answers into texts, sounds, boxes and
// pictures. Its handlers are spread over the *Commands.cpp files of this folder, one file per
// menu area.
#include <QLabel>
#include <QString>
#include <QTimer>

#include "app/AutoCompleter.h"
#include "app/BoardMenu.h"
#include "app/PictureOpener.h"
#include "app/SolverController.h"
#include "board/BoardRenderer.h"
#include "board/BoardWidget.h"
#include "board/PreviewWidget.h"
#include "game/GameSession.h"
#include "platform/DataPaths.h"
#include "platform/DialogBase.h"
#include "res/ResourceIds.h"
#include "settings/RecordsStore.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"

namespace platform {
class MenuBar;
}

// The parity report shown by the check command.
QString solvabilityReport(const game::ParityFigures& figures);

class MainWindow : public platform::DialogBase {
public:
    MainWindow();
    ~MainWindow() override;

    // What the window holds, for tests and benchmarks to look at.
    const game::GameSession& session() const { return m_session; }
    const BoardRenderer& renderer() const { return m_renderer; }
    const settings::Settings& settings() const { return m_settings; }
    platform::MenuBar& menu() const { return *m_menu; }
    bool clockRunning() const { return m_clock.isActive(); }
    BoardWidget& board() const { return *m_board; }
    PreviewWidget& preview() const { return *m_preview; }
    const BoardMenu& boardMenu() const { return m_boardMenu; }
    SolverController& solver() { return m_solver; }
    AutoCompleter& autoCompleter() { return m_autoCompleter; }
    const settings::RecordsStore& records() const { return m_records; }
    // Tests lay out positions and phases directly, then have the board drawn again, and for a
    // new position, the solver told.
    game::GameSession& session() { return m_session; }
    void redrawBoard();
    void positionLaidOut();

    // Ends the game as a quit the player confirmed: settings saved, the clock stopped, the
    // window ended. A stop the system asks for ends it this way, without the question.
    void finishQuit();
    // Once the window has ended: writes what waited for another copy of the game to finish
    // with the same file (the settings, records), waiting for its turn where no player waits.
    void finishWrites();

    // Game flow
    void selectPicture();
    // The picture named outside the picture dialog (a drop, the command line), taken as if
    // the player had chosen it there: the same question first while a game runs.
    void openPicture(const QString& path);
    // A picture to open as soon as the window first shows.
    void openAtStart(const QString& path) { m_startPicture = path; }
    void reshuffle();
    void tryMove(int row, int column);
    void clockTick();

    // Keys ahead of the dialog's own handling; true when the key was consumed.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Levels
    void applyLevel(int level, int rows, int columns);

    // The board's tools
    void showHint();
    void autoComplete();
    void undoMove();
    void redoMove();
    void showRecords();

protected:
    void onInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void connectCommands();

    // Settings (SettingsCommands.cpp)
    void applySettings();
    void saveSettings();
    void resetSettings();

    // Game flow (GameCommands.cpp)
    enum class SolveStart { Now, AfterPaint };
    void dealBoard(bool solvableOnly, SolveStart solve = SolveStart::Now);
    // A new deal of the board in play, counters at zero, for a player who has agreed to end a
    // running game (or whom no game keeps).
    void dealAgain(bool solvableOnly);
    // What a click, a key, an undo, a redo or a played move did: the board drawn, the tile
    // sliding over `slideMs` (none: at once), the steps, the sound and, when the picture is
    // whole, the completion sequence.
    void showAttempt(const game::ClickResult& result, int slideMs);
    void completeGame();
    void updateStepsText();
    void restartCounters();
    void playSound(const QString& path);
    void adoptPicture(OpenedPicture opened);
    bool confirmPictureChange();
    void takeChosenPicture(std::optional<OpenedPicture> opened);

    // Levels (LevelCommands.cpp)
    void onPresetLevel(int level);
    void onCustomLevel();
    bool confirmLevelChange();
    void updateLevelDisplay(bool showStatus);

    // Display and sound options (OptionCommands.cpp)
    void onShowNumbers();
    void onFixedColor(int choice);
    void onCustomColor();
    void onSoundSwitch();
    void onSoundFiles();
    void setNumberColor(int choice, const QColor& color);
    void redrawNumbers();

    // Solvability (SolvabilityCommands.cpp)
    void onCheckSolvable();
    void onSolvableOnly();
    void setSolvableOnly(bool on);
    // The question for an unsolvable board; a Yes gets one solvable deal (dealAgain(true)).
    bool askToDealAgain();

    // The board's tools and the records (BoardCommands.cpp)
    void connectBoardTools();
    // After anything that changed the game: the solver told, the tools' states brought up.
    void gameChanged();
    void updateBoardTools();
    // On a board that cannot be completed the helpers offer a solvable deal instead; true when
    // the board was such a board.
    bool offeredSolvableDeal();
    void onSlideAnimation(bool on);
    int playerSlideMs() const;
    void recordFinishedGame();

    // About box and contact links (AboutCommands.cpp)
    void onAbout();
    void onContact(int textId);

    // Shows the renderer's board and preview again, whole.
    void refreshBoard();
    // Brings the board's surfaces to the window's device pixel ratio, drawn again, when it changed.
    void applyDevicePixelRatio();
    void setStatus(const QString& text);
    void startClock();
    void stopClock();

    game::GameSession m_session;
    BoardRenderer m_renderer;
    platform::DataPlaces m_places;  // where this run's pictures, sounds and settings are
    settings::SettingsStore m_store;
    settings::Settings m_settings;
    PictureOpener m_opener;
    platform::MenuBar* m_menu;  // owned by the window
    // In the places the template keeps for them; owned by the window.
    BoardWidget* const m_board = new BoardWidget(m_session, m_renderer, clientArea());
    PreviewWidget* const m_preview = new PreviewWidget(m_session, m_renderer, clientArea());
    QTimer m_clock;
    // The labels the game writes to.
    QLabel* const m_stepsLabel = label(res::IDC_STEPS);
    QLabel* const m_timeLabel = label(res::IDC_TIME);
    QLabel* const m_levelLabel = label(res::IDC_LEVEL);
    QLabel* const m_statusLabel = label(res::IDC_STATUS);
    bool m_restorePicture = false;
    QString m_startPicture;
    bool m_closing = false;
    bool m_settingsWaiting = false;  // another copy was writing Puzzle.ini at the close
    unsigned m_shownSeconds = 0;     // what the clock shows

    SolverController m_solver;
    AutoCompleter m_autoCompleter;
    BoardMenu m_boardMenu{this};
    settings::RecordsStore m_records;
    // The game finished last in this run, what it set, and the board it was played on (its par
    // may come after it).
    struct LastGame {
        game::FinishedGame game;
        game::RecordOutcome outcome;
        std::uint64_t board = 0;
    };
    std::optional<LastGame> m_lastGame;
};
