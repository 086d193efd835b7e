// The board's own menu and keys: hint, auto-complete, undo, redo, the slide animation switch and
// the records box; and the records kept of each finished game.
#include "app/GameTexts.h"
#include "app/MainWindow.h"
#include "dialogs/RecordsDialog.h"
#include "platform/ModalHost.h"

using namespace platform;

void MainWindow::connectBoardTools() {
    const auto on = [this](BoardMenu::Item item, auto handler) {
        connect(m_boardMenu.action(item), &QAction::triggered, this, handler);
    };
    on(BoardMenu::Hint, [this] { showHint(); });
    on(BoardMenu::AutoComplete, [this] { autoComplete(); });
    on(BoardMenu::Undo, [this] { undoMove(); });
    on(BoardMenu::Redo, [this] { redoMove(); });
    on(BoardMenu::SlideAnimation, [this](bool on) { onSlideAnimation(on); });
    on(BoardMenu::Records, [this] { showRecords(); });
    connect(m_board, &BoardWidget::menuRequested, this, [this](QPoint at) {
        updateBoardTools();
        m_boardMenu.popup(at);
    });
    connect(&m_solver, &SolverController::hintReady, m_board, &BoardWidget::flashHint);
    connect(&m_solver, &SolverController::availabilityChanged, this,
            [this] { updateBoardTools(); });
    // A par found after the game ended still goes beside it.
    connect(&m_solver, &SolverController::parKnown, this, [this](int steps) {
        if (m_lastGame && m_lastGame->board == m_session.boardSerial())
            m_lastGame->game.par = steps;
    });
    updateBoardTools();
}

void MainWindow::gameChanged() {
    m_solver.sessionChanged();
    updateBoardTools();
}

void MainWindow::updateBoardTools() {
    const SolverController::Availability availability = m_solver.availability();
    const bool unsolvable = availability == SolverController::Availability::Unsolvable;
    const bool helps = unsolvable || availability == SolverController::Availability::Available;
    for (const BoardMenu::Item item : {BoardMenu::Hint, BoardMenu::AutoComplete}) {
        QAction* action = m_boardMenu.action(item);
        action->setEnabled(helps);
        action->setToolTip(unsolvable ? texts::kCannotHelpTip : QString());
    }
    m_boardMenu.action(BoardMenu::Undo)->setEnabled(m_session.canUndo());
    m_boardMenu.action(BoardMenu::Redo)->setEnabled(m_session.canRedo());
    m_boardMenu.action(BoardMenu::SlideAnimation)
        ->setChecked(m_settings.slideAnimation.value_or(false));
}

bool MainWindow::offeredSolvableDeal() {
    if (m_solver.availability() != SolverController::Availability::Unsolvable) return false;
    // One solvable deal, without turning the option on.
    if (askToDealAgain()) dealAgain(true);
    return true;
}

void MainWindow::showHint() {
    if (offeredSolvableDeal()) return;
    // Shown by the board as soon as the plan has it (hintReady).
    m_solver.requestHint();
}

void MainWindow::autoComplete() {
    if (offeredSolvableDeal()) return;
    m_autoCompleter.start();
}

void MainWindow::undoMove() { showAttempt(m_session.undo(), playerSlideMs()); }

void MainWindow::redoMove() { showAttempt(m_session.redo(), playerSlideMs()); }

int MainWindow::playerSlideMs() const {
    return m_settings.slideAnimation.value_or(false) ? AutoCompleter::kSlideMs : 0;
}

void MainWindow::onSlideAnimation(bool on) {
    m_settings.slideAnimation = on;
    if (!on) m_board->finishSlide();
}

void MainWindow::recordFinishedGame() {
    LastGame last;
    // The time the clock showed when the picture was whole, as the player saw it.
    last.game = game::FinishedGame{game::RecordKey::of(m_session.level(), m_session.size()),
                                   m_shownSeconds,
                                   m_session.steps(),
                                   m_session.assisted(),
                                   m_solver.par(),
                                   settings::today()};
    last.outcome = m_records.add(last.game).outcome;
    last.board = m_session.boardSerial();
    m_lastGame = last;
}

void MainWindow::showRecords() {
    RecordsDialog box(m_records, m_lastGame ? std::optional(m_lastGame->game) : std::nullopt,
                      m_lastGame ? m_lastGame->outcome : game::RecordOutcome{}, this);
    ModalHost::instance().runDialog(box);
}
