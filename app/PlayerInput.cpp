// Keyboard input: every move goes through tryMove, as the board's clicks do.
#include "app/MainWindow.h"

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
    // The board's menu, from the Menu key or Shift+F10 as everywhere on the desktop.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if ((key == Qt::Key_Menu && plain) || (key == Qt::Key_F10 && held == Qt::ShiftModifier)) {
        m_board->requestMenu();
        return true;
    }
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
