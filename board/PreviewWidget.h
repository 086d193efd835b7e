#pragma once
// The preview of the finished picture beside the board: the renderer's preview image while a
// board is dealt, the window's background before.
#include <QWidget>

class BoardRenderer;

namespace game {
class GameSession;
}

class PreviewWidget : public QWidget {
public:
    PreviewWidget(const game::GameSession& session, const BoardRenderer& renderer,
                  QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Shows the renderer's preview again.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const game::GameSession& m_session;
    const BoardRenderer& m_renderer;
};
