#pragma once
// The main window: owns the board, the settings members, the counters and the clock, keeps
// the off-screen surfaces, paints, runs the game and asks before closing.
#include <QRect>
#include <QString>
#include <QTimer>

#include "board/GameFlags.h"
#include "board/PuzzlePic.h"
#include "platform/DialogBase.h"
#include "platform/Drawing.h"

namespace platform {
class MenuBar;
}

// The parity report shown by the check command.
QString SolvabilityReport(const ParityInfo& info);

class CTessarinDlg : public platform::DialogBase {
public:
    CTessarinDlg();
    ~CTessarinDlg() override;

    // Start, painting and closing
    bool OnInitDialog() override;
    void OnPaintClient(QPainter& painter) override;

    // Game flow
    void TryMove(int row, int column);
    void SelectPicture();
    void Reshuffle();
    void UpdateStepsText();
    void ClockTick(int timerId);
    static QString FormatElapsed(unsigned seconds);

    // Player input
    void OnClientMouseUp(QPoint point) override;
    void OnClientMouseMove(QPoint point) override;
    // Keyboard handling ahead of the dialog's own; true when the key was consumed.
    bool PreTranslateKey(int key);

    // Settings store
    void LoadSettings();
    void SaveSettings();
    void ResetSettings();

    // Levels
    void OnPresetLevel(int level);
    void OnCustomLevel();
    void ApplyLevel(int level, int rows, int columns);
    void UpdateLevelDisplay(bool showStatus);

    // Display and sound options
    void OnShowNumbers();
    void OnFixedColor(int choice);
    void OnCustomColor();
    void OnSoundSwitch();
    void OnSoundFiles();

    // Solvability
    void OnCheckSolvable();
    void OnSolvableOnly();

    // About box and contact links
    void OnAbout();
    void OnContact(int textId);

    // Dispatches a menu command by number.
    void OnMenuCommand(int id);

    platform::MenuBar& menu() const { return *m_menu; }
    bool clockRunning() const { return m_clock.isActive(); }

    // Process-wide objects of the window, handed by reference to the board.
    GameFlags m_flags;
    platform::DrawingSurfaces m_surfaces;
    int RunCount = 1;

    int m_steps = 0;
    unsigned m_seconds = 0;
    int m_timerId = 0;
    int m_level = 1;
    QString m_exeDir;
    QString m_iniPath;
    bool m_restorePicture = false;
    bool m_showNum = false;
    bool m_checkAchievable = true;
    int m_numColor = 1;
    bool m_enableSound = true;
    QString m_moveSound;
    QString m_clickSound;
    QString m_finishSound;
    PuzzlePic m_pic;
    QRect m_boardRect;
    QRect m_previewRect;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Clock timer: identifier 1, every second; starting it again restarts it.
    void StartClock();
    // A new deal: steps and seconds back to zero, the clock (re)started and shown at once.
    void RestartCounters();
    void StopClock();
    void CreateSurfaces();
    void ReleaseSurfaces();
    void PlayGameSound(const QString& path);
    void Invalidate();
    void SetStatus(const QString& text);
    // Hit test of a client point against the grid; false when the point is off the grid.
    bool HitTest(QPoint point, int& row, int& column) const;

    platform::MenuBar* m_menu;  // owned by the window
    QTimer m_clock;
    bool m_closing = false;
};
