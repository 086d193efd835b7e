// The game's life cycle: pictures, deals, moves, completion, steps and the clock.
#include "app/GameTexts.h"
#include "app/MainWindow.h"
#include "platform/BoardSize.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "platform/Numbers.h"
#include "platform/Sound.h"
#include "res/ResourceIds.h"

using namespace platform;

void MainWindow::updateStepsText() { m_stepsLabel->setText(texts::stepsText(m_session.steps())); }

void MainWindow::clockTick() {
    // The text shows the count reached so far; the session then advances it.
    if (const std::optional<unsigned> shown = m_session.tick()) {
        m_shownSeconds = *shown;
        m_timeLabel->setText(texts::timeText(formatElapsed(*shown)));
    }
}

void MainWindow::restartCounters() {
    m_session.restartCounters();
    updateStepsText();
    startClock();
    clockTick();
}

void MainWindow::playSound(const QString& path) {
    if (m_settings.soundOn) soundPlayer().play(path);
}

void MainWindow::dealBoard(bool solvableOnly, SolveStart solve) {
    if (!m_renderer.hasPicture()) return;
    m_autoCompleter.stop();
    m_board->finishSlide();
    m_board->stopFlash();
    const game::GridSize size = m_session.size();
    m_renderer.cutTiles(size.rows, size.columns);
    m_session.deal(solvableOnly);
    m_renderer.drawArrangement(m_session.arrangement());
    // A new deal ends a finished game: the command that deals again has its own name back.
    menu().enableItem(res::ID_RESHUFFLE, true);
    menu().setItemText(res::ID_RESHUFFLE, texts::kReshuffleItem);
    if (solve == SolveStart::Now) {
        gameChanged();
    } else {
        // The board shows first; the solver's thread starts right after.
        updateBoardTools();
        QTimer::singleShot(0, this, [this] { gameChanged(); });
    }
}

void MainWindow::adoptPicture(OpenedPicture opened) {
    m_renderer.setPicture(std::move(opened.picture));
    m_settings.picturePath = opened.path;
}

bool MainWindow::confirmPictureChange() {
    return !m_session.running() ||
           messageBox(this, texts::kLoadWhileRunning, texts::kRunningCaption, kYesNo,
                      QMessageBox::Warning, QMessageBox::No) == QMessageBox::Yes;
}

void MainWindow::selectPicture() {
    if (!confirmPictureChange()) return;
    takeChosenPicture(m_opener.choose());
}

void MainWindow::openPicture(const QString& path) {
    if (!confirmPictureChange()) return;
    takeChosenPicture(m_opener.open(path));
}

void MainWindow::takeChosenPicture(std::optional<OpenedPicture> opened) {
    if (opened) {
        adoptPicture(std::move(*opened));
        const Picture& picture = m_renderer.picture();
        if (picture.width() != platform::kBoardWidth ||
            picture.height() != platform::kBoardHeight) {
            messageBox(this, texts::kSizeNotice, texts::kSizeNoticeCaption, QMessageBox::Ok,
                       QMessageBox::Information);
        }
        dealBoard(m_settings.solvableOnly);
        restartCounters();
        setStatus(texts::kStatusLoaded);
    }
    refreshBoard();
}

void MainWindow::reshuffle() {
    if (!m_session.hasBoard()) return;
    if (m_session.running() &&
        messageBox(this, texts::kReshuffleWhileRunning, texts::kRunningCaption, kYesNo,
                   QMessageBox::Warning, QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    dealAgain(m_settings.solvableOnly);
}

void MainWindow::dealAgain(bool solvableOnly) {
    if (!m_session.hasBoard()) return;
    stopClock();
    dealBoard(solvableOnly);
    restartCounters();
    refreshBoard();
    setStatus(texts::kStatusReshuffled);
}

void MainWindow::tryMove(int row, int column) {
    showAttempt(m_session.click(row, column), playerSlideMs());
}

void MainWindow::showAttempt(const game::ClickResult& result, int slideMs) {
    if (result.outcome == game::ClickResult::Ignored) return;
    if (result.started) setStatus(texts::kStatusRunning);
    if (result.outcome == game::ClickResult::Moved) {
        // A slide still under way lands before the next; the move that completes the game
        // shows at once, as the whole picture does.
        m_board->finishSlide();
        // Only the two cells of the move are drawn and painted again.
        const QRegion changed = m_renderer.drawChanges(m_session.arrangement());
        if (!result.completed) m_board->slideTile(result.move.from, result.move.to, slideMs);
        m_board->refresh(changed);
        updateStepsText();
        playSound(m_settings.sounds.move);
    } else {
        playSound(m_settings.sounds.click);
    }
    gameChanged();
    if (result.completed) completeGame();
}

void MainWindow::completeGame() {
    m_autoCompleter.stop();
    playSound(m_settings.sounds.finish);
    stopClock();
    m_renderer.drawFinishedPicture();
    setStatus(texts::kStatusFinished);
    refreshBoard();
    // Written before the box: a game killed while the box is open keeps its record.
    recordFinishedGame();
    messageBox(this, texts::kCongratulations, texts::kCongratulationsCaption, QMessageBox::Ok,
               QMessageBox::NoIcon);
    menu().setItemText(res::ID_RESHUFFLE, texts::kPlayAgainItem);
    if (m_lastGame && m_lastGame->outcome.newRecord()) showRecords();
}
