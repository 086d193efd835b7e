// The game's life cycle: steps, clock, new deals, moves and completion.
#include "app/CTessarinDlg.h"
#include "app/GameTexts.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "platform/Sound.h"
#include "res/ResourceIds.h"

using namespace platform;

QString CTessarinDlg::FormatElapsed(unsigned seconds) {
    return QString::asprintf("%2u:%02u:%02u", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

void CTessarinDlg::UpdateStepsText() { setControlText(res::IDC_STEPS, texts::StepsText(m_steps)); }

void CTessarinDlg::ClockTick(int /*timerId*/) {
    if (!m_flags.BoardReady) return;
    // The text shows the count reached so far, then the count advances.
    setControlText(res::IDC_TIME, texts::TimeText(FormatElapsed(m_seconds)));
    if (m_flags.GameRunning) ++m_seconds;
}

void CTessarinDlg::PlayGameSound(const QString& path) {
    if (m_enableSound) Sound().play(path);
}

void CTessarinDlg::SelectPicture() {
    if (m_flags.GameRunning && MessageBox(this, texts::kLoadWhileRunning, texts::kRunningCaption,
                                          MsgButtons::YesNo, MsgIcon::Exclamation, IdNo) != IdYes) {
        return;
    }
    if (m_pic.OpenPicture()) {
        if (m_pic.m_width != PuzzlePic::kBoardWidth || m_pic.m_height != PuzzlePic::kBoardHeight) {
            MessageBox(this, texts::kSizeNotice, texts::kSizeNoticeCaption, MsgButtons::Ok,
                       MsgIcon::Information);
        }
        if (m_flags.BoardReady) m_pic.FreeGrid();
        m_pic.BuildBoard(m_checkAchievable);
        m_flags.BoardReady = true;
        m_flags.GameRunning = false;
        if (m_flags.GameFinished) {
            m_flags.GameFinished = false;
            menu().setItemText(res::ID_RESHUFFLE, texts::kReshuffleItem);
        }
        menu().enableItem(res::ID_RESHUFFLE, true);
        RestartCounters();
        SetStatus(texts::kStatusLoaded);
    }
    Invalidate();
}

void CTessarinDlg::Reshuffle() {
    if (!m_flags.BoardReady && !m_flags.GameFinished) return;
    if (m_flags.GameRunning) {
        if (MessageBox(this, texts::kReshuffleWhileRunning, texts::kRunningCaption,
                       MsgButtons::YesNo, MsgIcon::Exclamation, IdNo) != IdYes) {
            return;
        }
        StopClock();
    }
    m_pic.FreeGrid();
    m_pic.BuildBoard(m_checkAchievable);
    m_flags.BoardReady = true;
    m_flags.GameRunning = false;
    m_flags.GameFinished = false;
    RestartCounters();
    Invalidate();
    menu().setItemText(res::ID_RESHUFFLE, texts::kReshuffleItem);
    SetStatus(texts::kStatusReshuffled);
}

void CTessarinDlg::TryMove(int row, int column) {
    if (!m_flags.BoardReady || m_flags.GameFinished) return;
    if (!m_flags.GameRunning) {
        m_flags.GameRunning = true;
        SetStatus(texts::kStatusRunning);
    }
    if (m_pic.MoveTile(row, column)) {
        ++m_steps;
        UpdateStepsText();
        Invalidate();
        PlayGameSound(m_moveSound);
    } else {
        PlayGameSound(m_clickSound);
    }
    if (!m_pic.IsComplete()) return;

    PlayGameSound(m_finishSound);
    m_flags.GameRunning = false;
    m_flags.GameFinished = true;
    StopClock();
    m_pic.ShowFinishedPicture();
    SetStatus(texts::kStatusFinished);
    Invalidate();
    MessageBox(this, texts::kCongratulations, texts::kCongratulationsCaption, MsgButtons::Ok,
               MsgIcon::None);
    menu().setItemText(res::ID_RESHUFFLE, texts::kPlayAgainItem);
}
