// Mouse and keyboard input: every move goes through tryMove.
#include "app/MainWindow.h"
#include "res/Resources.h"

bool MainWindow::hitTest(QPoint point, int& row, int& column) const {
    const game::GridSize size = m_session.size();
    const int tileWidth = game::tileWidthFor(size.columns);
    const int tileHeight = game::tileHeightFor(size.rows);
    const int dx = point.x() - m_boardRect.left();
    const int dy = point.y() - m_boardRect.top();
    // The board's first pixel column and row are not on the grid, nor is the strip that
    // the tile size leaves at the right or bottom.
    if (tileWidth <= 0 || tileHeight <= 0 || dx <= 0 || dy <= 0 || dx >= size.columns * tileWidth ||
        dy >= size.rows * tileHeight) {
        return false;
    }
    column = dx / tileWidth;
    row = dy / tileHeight;
    return true;
}

void MainWindow::onClientMouseUp(QPoint point) {
    if (m_session.finished() || !m_session.hasBoard()) return;
    int row = 0, column = 0;
    if (!hitTest(point, row, column)) return;
    tryMove(row, column);
    // After a move the gap is under the pointer; after a refusal the no-move hand showed.
    if (!m_session.finished()) clientArea()->setCursor(res::loadCursor(res::IDC_NO_MOVE));
}

void MainWindow::onClientMouseMove(QPoint point) {
    int row = 0, column = 0;
    if (m_session.finished() || !m_session.hasBoard() || !hitTest(point, row, column)) {
        // Off the grid, or with nothing to play, the window's own arrow shows.
        clientArea()->unsetCursor();
        return;
    }
    int cursor = res::IDC_NO_MOVE;
    switch (m_session.arrangement().blankDirection(row, column)) {
        case game::Direction::Up:
            cursor = res::IDC_HAND_UP;
            break;
        case game::Direction::Left:
            cursor = res::IDC_HAND_LEFT;
            break;
        case game::Direction::Down:
            cursor = res::IDC_HAND_DOWN;
            break;
        case game::Direction::Right:
            cursor = res::IDC_HAND_RIGHT;
            break;
        case game::Direction::None:
            break;
    }
    clientArea()->setCursor(res::loadCursor(cursor));
}

bool MainWindow::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    const game::Arrangement& arrangement = m_session.arrangement();
    // A key pressed with Alt belongs to the window system; Shift and Ctrl leave it a plain key.
    const bool plain = !(modifiers & Qt::AltModifier);
    const std::optional<int> gap =
        plain && m_session.hasBoard() ? arrangement.blankIndex() : std::nullopt;
    if (gap) {
        const int columns = arrangement.columns();
        const int r = *gap / columns;
        const int c = *gap % columns;
        // The arrow names where a tile slides: the tile on the opposite side of the gap.
        int row = r, column = c;
        switch (key) {
            case Qt::Key_Left:
                column = c + 1;
                break;
            case Qt::Key_Up:
                row = r + 1;
                break;
            case Qt::Key_Right:
                column = c - 1;
                break;
            case Qt::Key_Down:
                row = r - 1;
                break;
            default:
                break;
        }
        if ((row != r || column != c) && arrangement.contains(row, column)) {
            tryMove(row, column);
            return true;
        }
    }
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
