// The main window: construction, commands, painting, the clock and the close sequence.
#include "app/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <ctime>
#include <utility>

#include "app/GameTexts.h"
#include "app/LevelCommands.h"
#include "app/OptionCommands.h"
#include "platform/DataPaths.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "res/Resources.h"

using namespace platform;

MainWindow::MainWindow()
    : DialogBase(res::mainDialogTemplate(), nullptr, new MenuBar(res::mainMenuTemplate())),
      // Seeded once per run; every draw of every deal comes from this generator.
      m_session(static_cast<std::uint32_t>(std::time(nullptr))),
      // Looked up once: finding the settings folder creates a file to test it.
      m_places(platform::locateDataPlaces()),
      m_store(m_places.settingsPath, m_places.soundsDir),
      m_opener(m_places.picturesDir, m_places.pictureCacheDir,
               [this] {
                   return PictureSizes{m_renderer.pictureSizes(), m_renderer.devicePixelRatio()};
               }),
      m_menu(static_cast<MenuBar*>(menuBar())),
      // The tables' folder is looked for when the solver first needs it, not at start. The
      // large 4 x 4 tables are kept beside the pictures' reduced copies.
      m_solver(
          m_session, [places = m_places] { return platform::solverTablesDir(places); }, {}, nullptr,
          [places = m_places] { return places.pictureCacheDir; }),
      m_autoCompleter(
          m_solver,
          [this](int cell, int slideMs) {
              const int columns = m_session.arrangement().columns();
              showAttempt(m_session.click(cell / columns, cell % columns), slideMs);
          },
          [this] { m_board->finishSlide(); }),
      m_records(settings::recordsPathBeside(m_places.settingsPath)) {
    // A window of its own with a caption, system menu and minimise box, but no maximise
    // box and no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(res::appIcon());
    setAcceptDrops(true);
    replaceControl(res::IDC_BOARD, m_board);
    replaceControl(res::IDC_PREVIEW, m_preview);
    m_menu->addRadioGroup(kLevelCommands);
    m_menu->addRadioGroup(kColorCommands);
    connectCommands();
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &MainWindow::clockTick);
}

MainWindow::~MainWindow() { finishWrites(); }

void MainWindow::connectCommands() {
    const auto on = [this](int id, auto handler) {
        connect(m_menu->action(id), &QAction::triggered, this, handler);
    };
    on(res::ID_OPEN_PICTURE, [this] { selectPicture(); });
    on(res::ID_RESHUFFLE, [this] { reshuffle(); });
    on(res::ID_APP_EXIT, [this] { close(); });
    for (int level = 0; level < game::kPresetLevels; ++level) {
        on(kLevelCommands[level], [this, level] { onPresetLevel(level); });
    }
    on(res::ID_LEVEL_CUSTOM, [this] { onCustomLevel(); });
    on(res::ID_SHOW_NUMBERS, [this] { onShowNumbers(); });
    on(res::ID_COLOR_RED, [this] { onFixedColor(settings::kRedNumbers); });
    on(res::ID_COLOR_GREEN, [this] { onFixedColor(settings::kGreenNumbers); });
    on(res::ID_COLOR_BLUE, [this] { onFixedColor(settings::kBlueNumbers); });
    on(res::ID_COLOR_CUSTOM, [this] { onCustomColor(); });
    on(res::ID_SOUND_SWITCH, [this] { onSoundSwitch(); });
    on(res::ID_SOUND_FILES, [this] { onSoundFiles(); });
    on(res::ID_RESET_SETTINGS, [this] { resetSettings(); });
    on(res::ID_CHECK_SOLVABLE, [this] { onCheckSolvable(); });
    on(res::ID_SOLVABLE_ONLY, [this] { onSolvableOnly(); });
    on(res::ID_APP_ABOUT, [this] { onAbout(); });
    on(res::ID_CONTACT_WEB1, [this] { onContact(res::IDS_CONTACT_WEB1); });
    on(res::ID_CONTACT_WEB2, [this] { onContact(res::IDS_CONTACT_WEB2); });
    on(res::ID_CONTACT_MAIL, [this] { onContact(res::IDS_CONTACT_MAIL); });
    connect(m_board, &BoardWidget::cellClicked, this, &MainWindow::tryMove);
    connectBoardTools();
}

void MainWindow::onInitDialog() {
    // Desktop toolkits here give the program no window system menu, so no About item is
    // appended to one; the About box is reached from the Help menu.
    m_renderer.setDevicePixelRatio(devicePixelRatioF());
    applySettings();
}

void MainWindow::paintEvent(QPaintEvent* event) {
    // The window paints before the board and preview over it: what they show is ready first.
    // Not every platform tells a window that its scale changed; the paint always knows it.
    applyDevicePixelRatio();
    // The stored picture's board is dealt at the first paint.
    if (m_restorePicture && !m_session.hasBoard() && !m_closing && m_renderer.hasPicture()) {
        dealBoard(m_settings.solvableOnly, SolveStart::AfterPaint);
        restartCounters();
        setStatus(texts::kStatusRestored);
        refreshBoard();
    }
    DialogBase::paintEvent(event);
    // A picture named on the command line is taken once the window shows, as if chosen in
    // the picture dialog at once; its boxes must not open inside a paint.
    if (!m_startPicture.isEmpty()) {
        QTimer::singleShot(0, this, [this, path = std::exchange(m_startPicture, QString())] {
            openPicture(path);
        });
    }
}

namespace {

// The one local file of a drag, or nothing.
std::optional<QString> droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return std::nullopt;
    return url.toLocalFile();
}

// The game only reads the file, so a drop is always answered as a copy, whatever the gesture
// proposes: a source told "moved" would delete its original. A source that offers no copy is
// refused. Whether the picture is then taken does not change the answer.
std::optional<QString> takeAsCopy(QDropEvent* event) {
    std::optional<QString> path = droppedFile(event->mimeData());
    if (!path || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return std::nullopt;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return path;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) { takeAsCopy(event); }

void MainWindow::dragMoveEvent(QDragMoveEvent* event) { takeAsCopy(event); }

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = takeAsCopy(event);
    if (!path) return;
    // A drop is the player's doing too, though it comes from another program.
    m_autoCompleter.stop();
    // The drag source waits for the drop to end: the question and boxes come after it.
    QTimer::singleShot(0, this, [this, file = *path] { openPicture(file); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_closing) return;
    // The window manager's close button is the player's too: no move is played behind the
    // question.
    m_autoCompleter.stop();
    if (messageBox(this, texts::kQuitText, texts::kQuitCaption, kYesNo, QMessageBox::Question,
                   QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    event->accept();
    finishQuit();
}

void MainWindow::finishQuit() {
    // Once a quit or a reset is under way, its own ending stands.
    if (!m_closing) {
        m_closing = true;
        saveSettings();
        stopClock();
    }
    done(Rejected);
}

void MainWindow::finishWrites() {
    if (std::exchange(m_settingsWaiting, false)) m_store.save(m_settings);
    m_records.finishWrites();
}

bool MainWindow::event(QEvent* event) {
    const bool handled = DialogBase::event(event);
    // Moved to a screen of another scale, or the desktop's scale changed.
    switch (event->type()) {
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            applyDevicePixelRatio();
            break;
        default:
            break;
    }
    return handled;
}

void MainWindow::applyDevicePixelRatio() {
    if (!m_renderer.setDevicePixelRatio(devicePixelRatioF())) return;
    if (m_session.hasBoard()) {
        if (m_session.finished()) {
            m_renderer.drawFinishedPicture();
        } else {
            m_renderer.drawArrangement(m_session.arrangement());
        }
    }
    refreshBoard();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    DialogBase::keyPressEvent(event);
}

void MainWindow::redrawBoard() {
    m_renderer.drawArrangement(m_session.arrangement());
    refreshBoard();
}

void MainWindow::positionLaidOut() {
    redrawBoard();
    gameChanged();
}

void MainWindow::refreshBoard() {
    m_board->refresh();
    m_preview->refresh();
}

void MainWindow::setStatus(const QString& text) { m_statusLabel->setText(text); }

void MainWindow::startClock() { m_clock.start(); }

void MainWindow::stopClock() { m_clock.stop(); }
