// Mouse and keyboard input: every move goes through TryMove.
#include "app/CTessarinDlg.h"
#include "platform/DialogBase.h"
#include "res/Resources.h"

bool CTessarinDlg::HitTest(QPoint point, int& row, int& column) const {
    const int dx = point.x() - m_boardRect.left();
    const int dy = point.y() - m_boardRect.top();
    // The board's first pixel column and row are not on the grid, nor is the strip that
    // the tile size leaves at the right or bottom.
    if (dx <= 0 || dy <= 0 || dx >= m_pic.m_columns * m_pic.m_tileWidth ||
        dy >= m_pic.m_rows * m_pic.m_tileHeight) {
        return false;
    }
    column = dx / m_pic.m_tileWidth;
    row = dy / m_pic.m_tileHeight;
    return true;
}

void CTessarinDlg::OnClientMouseUp(QPoint point) {
    if (m_flags.GameFinished || !m_flags.BoardReady) return;
    int row = 0, column = 0;
    if (!HitTest(point, row, column)) return;
    TryMove(row, column);
    // After a move the gap is under the pointer; after a refusal the no-move hand showed.
    if (!m_flags.GameFinished) clientArea()->setCursor(res::LoadAppCursor(res::IDC_NO_MOVE));
}

void CTessarinDlg::OnClientMouseMove(QPoint point) {
    int row = 0, column = 0;
    if (m_flags.GameFinished || !m_flags.BoardReady || !HitTest(point, row, column)) {
        // Off the grid, or with nothing to play, the window's own arrow shows.
        clientArea()->unsetCursor();
        return;
    }
    MoveDir dir = DirNone;
    m_pic.FindBlankNeighbour(row, column, dir);
    int cursor = res::IDC_NO_MOVE;
    switch (dir) {
        case DirUp:
            cursor = res::IDC_HAND_UP;
            break;
        case DirLeft:
            cursor = res::IDC_HAND_LEFT;
            break;
        case DirDown:
            cursor = res::IDC_HAND_DOWN;
            break;
        case DirRight:
            cursor = res::IDC_HAND_RIGHT;
            break;
        case DirNone:
            break;
    }
    clientArea()->setCursor(res::LoadAppCursor(cursor));
}

bool CTessarinDlg::PreTranslateKey(int key) {
    if (m_flags.BoardReady) {
        if (const PicCell* gap = m_pic.FindBlank()) {
            const int r = gap->position / m_pic.m_columns;
            const int c = gap->position % m_pic.m_columns;
            // The arrow names where a tile slides: the tile on the opposite side of the gap.
            switch (key) {
                case Qt::Key_Left:
                    if (c != m_pic.m_columns - 1) {
                        TryMove(r, c + 1);
                        return true;
                    }
                    break;
                case Qt::Key_Up:
                    if (r != m_pic.m_rows - 1) {
                        TryMove(r + 1, c);
                        return true;
                    }
                    break;
                case Qt::Key_Right:
                    if (c != 0) {
                        TryMove(r, c - 1);
                        return true;
                    }
                    break;
                case Qt::Key_Down:
                    if (r != 0) {
                        TryMove(r - 1, c);
                        return true;
                    }
                    break;
                default:
                    break;
            }
        }
    }
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
