#include "board/BoardWidget.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "board/BoardRenderer.h"
#include "board/BoardTexts.h"
#include "game/GameSession.h"
#include "res/Resources.h"

namespace {

// The hand that points where the tile would slide; the crossed-out hand where it cannot.
int cursorFor(game::Direction direction) {
    switch (direction) {
        case game::Direction::Up:
            return res::IDC_HAND_UP;
        case game::Direction::Left:
            return res::IDC_HAND_LEFT;
        case game::Direction::Down:
            return res::IDC_HAND_DOWN;
        case game::Direction::Right:
            return res::IDC_HAND_RIGHT;
        case game::Direction::None:
            break;
    }
    return res::IDC_NO_MOVE;
}

}  // namespace

BoardWidget::BoardWidget(const game::GameSession& session, const BoardRenderer& renderer,
                         QWidget* parent)
    : QWidget(parent), m_session(session), m_renderer(renderer) {
    setMouseTracking(true);
    // The keys go to the window, which plays them on the board.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(texts::kBoardName);
    setAccessibleDescription(texts::kBoardDescription);
    resize(sizeHint());
    if (parent) parent->installEventFilter(this);
}

QSize BoardWidget::sizeHint() const { return QSize(game::kBoardWidth, game::kBoardHeight); }

void BoardWidget::refresh() { refresh(rect()); }

void BoardWidget::refresh(const QRegion& changed) {
    // With a board every pixel is the board's own, so nothing beneath is painted first;
    // without one the window's background shows through.
    setAttribute(Qt::WA_OpaquePaintEvent, m_session.hasBoard());
    update(changed);
}

std::optional<BoardWidget::Cell> BoardWidget::cellAt(QPoint point) const {
    const game::GridSize size = m_session.size();
    const int tileWidth = game::tileWidthFor(size.columns);
    const int tileHeight = game::tileHeightFor(size.rows);
    const int x = point.x();
    const int y = point.y();
    if (tileWidth <= 0 || tileHeight <= 0 || x <= 0 || y <= 0 || x >= size.columns * tileWidth ||
        y >= size.rows * tileHeight) {
        return std::nullopt;
    }
    return Cell{y / tileHeight, x / tileWidth};
}

void BoardWidget::requestMenu() { emit menuRequested(mapToGlobal(rect().center())); }

bool BoardWidget::inPlay() const { return m_session.hasBoard() && !m_session.finished(); }

bool BoardWidget::event(QEvent* event) {
    // Watches whatever window area holds the board (see eventFilter).
    if (event->type() == QEvent::ParentAboutToChange && parentWidget()) {
        parentWidget()->removeEventFilter(this);
    } else if (event->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
    }
    return QWidget::event(event);
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
    // A release counts where it lands, wherever the press began: one that reaches the area
    // around the board from a press elsewhere, over the board, is the board's.
    if (watched == parentWidget() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mapFromParent(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && rect().contains(point)) {
            releasedAt(point);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BoardWidget::paintEvent(QPaintEvent*) {
    if (!m_session.hasBoard()) return;
    // The image carries the device pixel ratio: it covers the widget at every scale.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_renderer.board());
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<Cell> cell =
        inPlay() ? cellAt(event->position().toPoint()) : std::optional<Cell>();
    if (!cell) {
        // Off the grid, or with nothing to play, the window's own arrow shows.
        unsetCursor();
        return;
    }
    setCursor(res::loadCursor(
        cursorFor(m_session.arrangement().blankDirection(cell->row, cell->column))));
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) releasedAt(event->position().toPoint());
}

void BoardWidget::releasedAt(QPoint point) {
    if (!inPlay()) return;
    const std::optional<Cell> cell = cellAt(point);
    if (!cell) return;
    emit cellClicked(cell->row, cell->column);
    // After a move the gap is under the pointer; after a refusal the no-move hand showed. A
    // click that finished the game leaves the cursor as it was.
    if (!m_session.finished()) setCursor(res::loadCursor(res::IDC_NO_MOVE));
}

void BoardWidget::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(event->globalPos());
}
