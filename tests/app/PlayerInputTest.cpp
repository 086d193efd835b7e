// Mouse and keyboard input: hit test, hover cursors, arrow keys.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "tests/support/AppFixture.h"

namespace {

class PlayerInput : public AppFixture {
protected:
    void StartWithPicture() {
        StartWindow();
        ChoosePicture(MakePicture(QStringLiteral("pic.bmp")));
    }
    // The cursor shown at a client point: a hand by number, or 0 for the arrow.
    int CursorShownAt(QPoint point) {
        QWidget* shower = m_dlg->clientArea()->childAt(point);
        if (!shower) shower = m_dlg->clientArea();
        while (!shower->testAttribute(Qt::WA_SetCursor) && !shower->isWindow()) {
            shower = shower->parentWidget();
        }
        if (!shower->testAttribute(Qt::WA_SetCursor)) return 0;
        const QCursor shown = shower->cursor();
        for (int id : {res::IDC_HAND_UP, res::IDC_HAND_DOWN, res::IDC_HAND_LEFT,
                       res::IDC_HAND_RIGHT, res::IDC_NO_MOVE}) {
            const QCursor c = res::loadCursor(id);
            if (c.shape() == Qt::BitmapCursor && c.pixmap().toImage() == shown.pixmap().toImage()) {
                return id;
            }
        }
        return -1;
    }
    void Hover(QPoint p) { QTest::mouseMove(m_dlg->clientArea(), p); }
    QPoint CellCentre(int row, int column) {
        const BoardRenderer& r = m_dlg->renderer();
        return m_dlg->board().pos() + QPoint(column * r.tileWidth() + r.tileWidth() / 2,
                                             row * r.tileHeight() + r.tileHeight() / 2);
    }
};

}  // namespace

TEST_F(PlayerInput, HitTestHasStrictLeftAndTopEdgesAndIgnoresTheStrip) {
    StartWithPicture();
    Command(res::ID_LEVEL_0);  // 3 x 3: tiles 80 x 106, two spare rows at the bottom
    Arrange({1, 0, 2, 3, 4, 5, 6, 7, -1});
    const QPoint origin = m_dlg->board().pos();
    struct Case {
        QPoint offset;
        bool counts;
    };
    // Clicks on (0, 0) or the bottom strip are refused attempts or nothing at all: an attempt
    // starts the game, a point off the grid does not.
    const Case cases[] = {
        {{0, 50}, false},    {{50, 0}, false},    {{1, 1}, true},
        {{100, 318}, false}, {{100, 319}, false}, {{239, 317}, true},
    };
    for (const Case& c : cases) {
        SetPhase(game::Phase::Dealt);
        ClickAt(origin + c.offset);
        EXPECT_EQ(m_dlg->controller().session().running(), c.counts)
            << c.offset.x() << "," << c.offset.y();
    }
}

TEST_F(PlayerInput, SevenColumnsLeaveTwoDeadPixelColumns) {
    StartWithPicture();
    m_dlg->controller().setLevel(4, 4, 7);
    ASSERT_EQ(m_dlg->renderer().tileWidth(), 34);
    const QPoint origin = m_dlg->board().pos();
    ClickAt(origin + QPoint(238, 40));
    ClickAt(origin + QPoint(239, 40));
    EXPECT_FALSE(m_dlg->controller().session().running());
    ClickAt(origin + QPoint(237, 40));
    EXPECT_TRUE(m_dlg->controller().session().running());
}

TEST_F(PlayerInput, ClickSlidesTheTileAndShowsTheNoMoveHand) {
    StartWithPicture();
    Arrange({0, 1, 2, 3, 4, 5, 6, 7, 8, 10, -1, 9});
    ClickCell(3, 0);  // left of the gap: slides right
    EXPECT_EQ(Tiles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, -1, 10, 9}));
    EXPECT_EQ(CursorShownAt(CellCentre(3, 0)), res::IDC_NO_MOVE);
}

TEST_F(PlayerInput, HoverShowsWhereTheTileWouldGo) {
    StartWithPicture();
    Arrange({0, 1, 2, 3, -1, 5, 6, 4, 8, 9, 10, 7});  // gap at (1, 1)
    const std::pair<QPoint, int> cases[] = {
        {CellCentre(2, 1), res::IDC_HAND_UP},
        {CellCentre(0, 1), res::IDC_HAND_DOWN},
        {CellCentre(1, 0), res::IDC_HAND_RIGHT},
        {CellCentre(1, 2), res::IDC_HAND_LEFT},
        {CellCentre(1, 1), res::IDC_NO_MOVE},
        {CellCentre(3, 2), res::IDC_NO_MOVE},
        {QPoint(5, 5), 0},
    };
    for (const auto& [point, cursor] : cases) {
        Hover(point);
        EXPECT_EQ(CursorShownAt(point), cursor) << point.x() << "," << point.y();
    }
}

TEST_F(PlayerInput, NoBoardMeansArrowCursorAndNoConsumedArrows) {
    StartWindow();
    Hover(m_dlg->board().pos() + QPoint(40, 40));
    EXPECT_EQ(CursorShownAt(m_dlg->board().pos() + QPoint(40, 40)), 0);
    for (int key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
        EXPECT_FALSE(m_dlg->handleKey(key));
    }
}

TEST_F(PlayerInput, ArrowsSlideTheTileOppositeTheirDirection) {
    StartWithPicture();
    struct Case {
        std::vector<int> tiles;  // gap position follows
        int key;
        bool consumed;
        std::vector<int> after;
    };
    const std::vector<int> gapMiddle = {0, 1, 2, 3, -1, 5, 6, 4, 8, 9, 10, 7};   // gap (1, 1)
    const std::vector<int> gapTopLeft = {-1, 1, 2, 3, 0, 5, 6, 4, 8, 9, 10, 7};  // gap (0, 0)
    const std::vector<int> gapBottomRight = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
    const Case cases[] = {
        {gapMiddle, Qt::Key_Left, true, {0, 1, 2, 3, 5, -1, 6, 4, 8, 9, 10, 7}},
        {gapMiddle, Qt::Key_Right, true, {0, 1, 2, -1, 3, 5, 6, 4, 8, 9, 10, 7}},
        {gapMiddle, Qt::Key_Up, true, {0, 1, 2, 3, 4, 5, 6, -1, 8, 9, 10, 7}},
        {gapMiddle, Qt::Key_Down, true, {0, -1, 2, 3, 1, 5, 6, 4, 8, 9, 10, 7}},
        {gapTopLeft, Qt::Key_Right, false, gapTopLeft},
        {gapTopLeft, Qt::Key_Down, false, gapTopLeft},
        {gapBottomRight, Qt::Key_Left, false, gapBottomRight},
        {gapBottomRight, Qt::Key_Up, false, gapBottomRight},
    };
    for (const Case& c : cases) {
        Arrange(c.tiles);
        SetPhase(game::Phase::Running);
        EXPECT_EQ(m_dlg->handleKey(c.key), c.consumed) << c.key;
        EXPECT_EQ(Tiles(), c.after) << c.key;
    }
}

// Arrows with Shift or Ctrl are plain presses; with Alt they belong to the window system.
TEST_F(PlayerInput, ArrowsWithAltMoveNothing) {
    StartWithPicture();
    const std::vector<int> gapMiddle = {0, 1, 2, 3, -1, 5, 6, 4, 8, 9, 10, 7};  // gap (1, 1)
    const std::vector<int> leftSlid = {0, 1, 2, 3, 5, -1, 6, 4, 8, 9, 10, 7};
    const std::pair<Qt::KeyboardModifiers, bool> cases[] = {
        {Qt::NoModifier, true},      {Qt::ShiftModifier, true},
        {Qt::ControlModifier, true}, {Qt::KeypadModifier, true},
        {Qt::AltModifier, false},    {Qt::AltModifier | Qt::ShiftModifier, false},
    };
    for (const auto& [modifiers, moves] : cases) {
        Arrange(gapMiddle);
        QTest::keyClick(m_dlg.get(), Qt::Key_Left, modifiers);
        EXPECT_EQ(Tiles(), moves ? leftSlid : gapMiddle) << modifiers.toInt();
    }
}

// A release counts where it lands, wherever the press began: pressed on a label, released over
// the tile left of the gap.
TEST_F(PlayerInput, ReleaseOverTheBoardMovesWhereverThePressBegan) {
    StartWithPicture();
    Arrange({0, 1, 2, 3, 4, 5, 6, 7, 8, 10, -1, 9});
    QWidget* status = m_dlg->control(res::IDC_STATUS);
    QTest::mousePress(status, Qt::LeftButton);
    // The release goes to the widget pressed, in its own coordinates.
    QTest::mouseRelease(status, Qt::LeftButton, Qt::NoModifier,
                        status->mapFrom(m_dlg->clientArea(), CellCentre(3, 0)));
    EXPECT_EQ(Tiles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, -1, 10, 9}));
}

// The board's menu is asked for once per gesture: a right-click on the board, the Menu key or
// Shift+F10 wherever the focus is, also where the desktop reports the Menu key twice (as a
// context menu request to the focused widget, then as the key). No other popup opens anywhere
// in the window: the dialog base's own would offer "What's this?" for the menu bar.
TEST_F(PlayerInput, BoardMenuIsAskedForOncePerGesture) {
    StartWithPicture();
    QWindow* window = m_dlg->windowHandle();
    const auto inWindow = [&](QPoint client) {
        return m_dlg->clientArea()->mapTo(m_dlg.get(), client);
    };
    const auto rightClick = [&](QWidget* widget) {
        QTest::mouseClick(window, Qt::RightButton, {},
                          widget->mapTo(m_dlg.get(), widget->rect().center()));
    };
    // The Menu key as the X11 desktop reports it: a context menu request to the widget with the
    // focus (the window when none has it) at the middle of its text cursor, then the key.
    const auto menuKeyFromTheDesktop = [&] {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) focused = m_dlg.get();
        const QPoint at = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
        QCoreApplication::sendEvent(focused, &request);
        QTest::keyClick(focused, Qt::Key_Menu);
    };
    // Alt+G, Escape, Escape: the menu bar keeps the focus it took for its menu.
    const auto menuOpenedAndClosed = [&] {
        QTest::keyClick(m_dlg.get(), Qt::Key_G, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };
    struct Case {
        const char* gesture;
        std::function<void()> make;
        int asked;
    };
    const Case cases[] = {
        {"right click on the board",
         [&] { QTest::mouseClick(window, Qt::RightButton, {}, inWindow(CellCentre(1, 1))); }, 1},
        {"right click beside the board",
         [&] { QTest::mouseClick(window, Qt::RightButton, {}, inWindow(QPoint(5, 5))); }, 0},
        {"right click on a frame's title",
         [&] { QTest::mouseClick(window, Qt::RightButton, {}, inWindow(QPoint(290, 15))); }, 0},
        {"right click on the menu bar", [&] { rightClick(m_dlg->menuBar()); }, 0},
        {"right click on a label", [&] { rightClick(m_dlg->control(res::IDC_STEPS)); }, 0},
        {"right click on the preview", [&] { rightClick(&m_dlg->preview()); }, 0},
        {"Menu key", [&] { QTest::keyClick(m_dlg.get(), Qt::Key_Menu); }, 1},
        {"Menu key reported twice",
         [&] {
             // At the pointer, here over the board.
             const QPoint at = inWindow(CellCentre(1, 1));
             QContextMenuEvent request(QContextMenuEvent::Keyboard, at, m_dlg->mapToGlobal(at));
             QCoreApplication::sendEvent(m_dlg.get(), &request);
             QTest::keyClick(m_dlg.get(), Qt::Key_Menu);
         },
         1},
        {"Menu key reported twice, nothing focused", menuKeyFromTheDesktop, 1},
        {"Menu key after a menu of the menu bar",
         [&] {
             menuOpenedAndClosed();
             menuKeyFromTheDesktop();
         },
         1},
        {"Shift+F10 after a menu of the menu bar",
         [&] {
             menuOpenedAndClosed();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
         },
         1},
        {"Shift+F10", [&] { QTest::keyClick(m_dlg.get(), Qt::Key_F10, Qt::ShiftModifier); }, 1},
        {"F10", [&] { QTest::keyClick(m_dlg.get(), Qt::Key_F10); }, 0},
    };
    QMenu* boardMenu = m_dlg->tools().menu().menu();
    // Any other popup is closed as soon as it shows and noted: its own loop would never end.
    QStringList strays;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup || popup == boardMenu) return;
        const auto* menu = qobject_cast<QMenu*>(popup);
        strays << (menu && !menu->actions().isEmpty()
                       ? menu->actions().first()->text()
                       : QString::fromLatin1(popup->metaObject()->className()));
        popup->close();
    });
    watch.start();
    for (const Case& c : cases) {
        // As the window starts: active, and no widget has the focus.
        m_dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        int asked = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&m_dlg->board(), &BoardWidget::menuRequested, [&asked] { ++asked; });
        c.make();
        QCoreApplication::processEvents();
        QObject::disconnect(counting);
        EXPECT_EQ(asked, c.asked) << c.gesture;
        EXPECT_EQ(boardMenu->isVisible(), c.asked > 0) << c.gesture;
        EXPECT_EQ(strays.join(u'|').toStdString(), "") << c.gesture;
        strays.clear();
        boardMenu->close();
    }
}
