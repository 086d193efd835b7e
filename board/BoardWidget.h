#pragma once
// The board on screen. Shows the renderer's board image, tells which cell lies under a point,
// shows by the pointer which way the tile under it would slide, and reports what the player
// did: a cell clicked, the board's menu asked for. It reads the game it shows and never
// changes it; the window turns what it reports into moves.
#include <QWidget>
#include <optional>

class BoardRenderer;
class QRegion;

namespace game {
class GameSession;
}

class BoardWidget : public QWidget {
    Q_OBJECT

public:
    BoardWidget(const game::GameSession& session, const BoardRenderer& renderer,
                QWidget* parent = nullptr);

    // The board's size: the widget covers exactly the board image.
    QSize sizeHint() const override;

    // Shows the renderer's board again: all of it, or only what changed (board coordinates).
    void refresh();
    void refresh(const QRegion& changed);

    struct Cell {
        int row;
        int column;
    };
    // The cell under a point of the board. The board's first pixel row and column are not on
    // the grid, nor is the strip that the tile size leaves at the right or bottom.
    std::optional<Cell> cellAt(QPoint point) const;

    // The board's menu asked for from the keyboard; it opens over the board's middle.
    void requestMenu();

signals:
    // A left-button release over a cell while a game is in play.
    void cellClicked(int row, int column);
    void menuRequested(QPoint globalPos);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A board is dealt and the game is not finished.
    bool inPlay() const;
    void releasedAt(QPoint point);

    const game::GameSession& m_session;
    const BoardRenderer& m_renderer;
};
