// The main window: start, surfaces, painting, the close sequence and command dispatch.
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include "app/CTessarinDlg.h"
#include "app/GameTexts.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "res/Resources.h"

using namespace platform;

CTessarinDlg::CTessarinDlg()
    : DialogBase(res::MainDialogTemplate(), nullptr, new MenuBar(res::MainMenuTemplate())),
      m_pic(m_flags, m_surfaces),
      m_menu(static_cast<MenuBar*>(menuBar())) {
    // A window of its own with a caption, system menu and minimise box, but no maximise
    // box and no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(res::AppIcon());
    m_menu->setCommandHandler([this](int id) { OnMenuCommand(id); });
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, [this] { ClockTick(1); });
}

CTessarinDlg::~CTessarinDlg() {
    if (m_pic.HasGrid()) m_pic.FreeGrid();
}

bool CTessarinDlg::OnInitDialog() {
    DialogBase::OnInitDialog();
    // Desktop toolkits here give the program no window system menu, so no About item is
    // appended to one; the About box is reached from the Help menu.
    showControl(res::IDC_BOARD, false);
    m_boardRect = controlRect(res::IDC_BOARD);
    showControl(res::IDC_PREVIEW, false);
    m_previewRect = controlRect(res::IDC_PREVIEW);

    m_exeDir = ExecutableDir();
    m_iniPath = m_exeDir + QStringLiteral("Puzzle.ini");
    LoadSettings();
    return true;
}

void CTessarinDlg::CreateSurfaces() {
    if (!m_surfaces.board.exists())
        m_surfaces.board.create(PuzzlePic::kBoardWidth, PuzzlePic::kBoardHeight);
    if (!m_surfaces.tile.exists()) {
        m_surfaces.tile.create(std::max(1, m_pic.m_tileWidth), std::max(1, m_pic.m_tileHeight));
    }
    if (!m_surfaces.preview.exists()) {
        m_surfaces.preview.create(PuzzlePic::kPreviewWidth, PuzzlePic::kPreviewHeight);
    }
    m_surfaces.windowDC = true;
}

void CTessarinDlg::ReleaseSurfaces() {
    m_surfaces.board.release();
    m_surfaces.preview.release();
    m_surfaces.tile.release();
    m_surfaces.windowDC = false;
}

void CTessarinDlg::OnPaintClient(QPainter& painter) {
    if (!m_closing) CreateSurfaces();

    // The stored picture's board is dealt at the first paint, once the surfaces exist.
    if (!m_pic.m_path.isEmpty() && !m_flags.BoardReady && m_restorePicture) {
        m_pic.BuildBoard(m_checkAchievable);
        m_flags.BoardReady = true;
        m_flags.GameRunning = false;
        m_flags.GameFinished = false;
        m_menu->enableItem(res::ID_RESHUFFLE, true);
        RestartCounters();
        SetStatus(texts::kStatusRestored);
    }

    if ((m_flags.BoardReady || m_flags.GameRunning || m_flags.GameFinished) &&
        m_surfaces.board.exists()) {
        painter.drawImage(m_boardRect.topLeft(), m_surfaces.board.bitmap);
        painter.drawImage(m_previewRect.topLeft(), m_surfaces.preview.bitmap);
    }
}

void CTessarinDlg::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_closing) return;
    const int answer = MessageBox(this, texts::kQuitText, texts::kQuitCaption, MsgButtons::YesNo,
                                  MsgIcon::Question, IdNo);
    if (answer != IdYes) return;
    m_closing = true;
    SaveSettings();
    if (m_flags.BoardReady) m_pic.FreeGrid();
    ReleaseSurfaces();
    StopClock();
    event->accept();
    EndDialog(IdCancel);
}

void CTessarinDlg::keyPressEvent(QKeyEvent* event) {
    if (PreTranslateKey(event->key())) {
        event->accept();
        return;
    }
    DialogBase::keyPressEvent(event);
}

void CTessarinDlg::Invalidate() { clientArea()->update(); }

void CTessarinDlg::SetStatus(const QString& text) { setControlText(res::IDC_STATUS, text); }

void CTessarinDlg::StartClock() {
    m_clock.start();
    m_timerId = 1;
}

void CTessarinDlg::StopClock() { m_clock.stop(); }

void CTessarinDlg::RestartCounters() {
    m_steps = 0;
    UpdateStepsText();
    m_seconds = 0;
    StartClock();
    ClockTick(0);
}

void CTessarinDlg::OnMenuCommand(int id) {
    switch (id) {
        case res::ID_OPEN_PICTURE:
            SelectPicture();
            break;
        case res::ID_RESHUFFLE:
            Reshuffle();
            break;
        case res::ID_APP_EXIT:
            close();
            break;
        case res::ID_LEVEL_0:
            OnPresetLevel(0);
            break;
        case res::ID_LEVEL_1:
            OnPresetLevel(1);
            break;
        case res::ID_LEVEL_2:
            OnPresetLevel(2);
            break;
        case res::ID_LEVEL_3:
            OnPresetLevel(3);
            break;
        case res::ID_LEVEL_CUSTOM:
            OnCustomLevel();
            break;
        case res::ID_SHOW_NUMBERS:
            OnShowNumbers();
            break;
        case res::ID_COLOR_RED:
            OnFixedColor(1);
            break;
        case res::ID_COLOR_GREEN:
            OnFixedColor(2);
            break;
        case res::ID_COLOR_BLUE:
            OnFixedColor(3);
            break;
        case res::ID_COLOR_CUSTOM:
            OnCustomColor();
            break;
        case res::ID_SOUND_SWITCH:
            OnSoundSwitch();
            break;
        case res::ID_SOUND_FILES:
            OnSoundFiles();
            break;
        case res::ID_RESET_SETTINGS:
            ResetSettings();
            break;
        case res::ID_CHECK_SOLVABLE:
            OnCheckSolvable();
            break;
        case res::ID_SOLVABLE_ONLY:
            OnSolvableOnly();
            break;
        case res::ID_APP_ABOUT:
            OnAbout();
            break;
        case res::ID_CONTACT_WEB1:
            OnContact(res::IDS_CONTACT_WEB1);
            break;
        case res::ID_CONTACT_WEB2:
            OnContact(res::IDS_CONTACT_WEB2);
            break;
        case res::ID_CONTACT_MAIL:
            OnContact(res::IDS_CONTACT_MAIL);
            break;
        default:
            break;
    }
}
