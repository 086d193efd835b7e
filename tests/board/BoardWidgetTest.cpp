// What the board widget draws over the board image: a tile on its way into the gap, and a hint's
// flashing tile with what assistive technology is told about it. The board image itself never
// changes for either.
#include <QAccessible>
#include <QWidget>

#include "board/BoardWidget.h"
#include "game/GameSession.h"
#include "tests/board/BoardFixture.h"

using namespace boardtest;

namespace {

class BoardWidgetTest : public BoardTest {
protected:
    // A 3 x 3 board: tile 4 (number 5) sits right of the gap, in the middle row.
    void SetUp() override {
        BoardTest::SetUp();
        DealPicture(PatternImage(240, 320), 3, 3);
        session.setLevel(game::kCustomLevel, {3, 3});
        session.deal(false);
        Lay({0, 1, 2, 3, -1, 4, 6, 7, 5});
        widget.resize(widget.sizeHint());
    }
    void Lay(const std::vector<int>& tiles) {
        session.setArrangement(game::Arrangement::fromTiles(3, 3, tiles));
        session.setPhase(game::Phase::Running);
        renderer.drawArrangement(session.arrangement());
    }
    QImage Shown() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage BoardImage() const { return renderer.board().convertToFormat(QImage::Format_RGB32); }

    game::GameSession session;
    BoardWidget widget{session, renderer};
};

}  // namespace

// Tile 4 slides left from cell 5 into the gap at cell 4: half way, its left half covers the
// right half of cell 4 and its right half the left half of cell 5; the rest of both cells is
// the gap. The last frame is the board as an instant move leaves it.
TEST_F(BoardWidgetTest, ASlideShowsTheTileOnItsWayAndEndsOnTheInstantMove) {
    ASSERT_TRUE(session.click(1, 2).outcome == game::ClickResult::Moved);
    renderer.drawChanges(session.arrangement());
    const QImage landed = BoardImage();

    widget.slideTile(5, 4, 100);
    ASSERT_TRUE(widget.sliding());
    widget.setSlideProgress(0.5);
    const QImage half = Shown();
    const QRect to = renderer.cellRect(4);
    const int w = to.width();
    const int y = to.y() + to.height() / 2;
    for (int dx = 0; dx < w / 2; ++dx) {
        EXPECT_EQ(half.pixel(to.x() + dx, y), qRgb(0, 0, 0)) << dx;
        EXPECT_EQ(half.pixel(to.x() + w / 2 + dx, y), landed.pixel(to.x() + dx, y)) << dx;
        EXPECT_EQ(half.pixel(to.x() + w + dx, y), landed.pixel(to.x() + w / 2 + dx, y)) << dx;
        EXPECT_EQ(half.pixel(to.x() + w + w / 2 + dx, y), qRgb(0, 0, 0)) << dx;
    }
    // The other cells are the board's own.
    EXPECT_EQ(half.copy(renderer.cellRect(0)), landed.copy(renderer.cellRect(0)));
    EXPECT_EQ(BoardImage(), landed);

    // A new slide lands the one running first.
    widget.slideTile(8, 5, 100);
    widget.finishSlide();
    EXPECT_FALSE(widget.sliding());
    EXPECT_EQ(Shown(), landed);
}

TEST_F(BoardWidgetTest, AHintFlashesItsTileAndSaysWhichAndWhere) {
    const QImage before = BoardImage();
    widget.flashHint(5);
    ASSERT_EQ(widget.flashingCell(), 5);
    const QImage flashed = Shown();
    const QRect cell = renderer.cellRect(5);
    EXPECT_NE(flashed.copy(cell), before.copy(cell));
    EXPECT_EQ(flashed.copy(renderer.cellRect(4)), before.copy(renderer.cellRect(4)));
    EXPECT_EQ(BoardImage(), before);
    // Told as a change of the board's description, the text screen readers read out.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QStringLiteral("提示：把 5 号图块向左移入空格"));

    // Once the tile has moved, the hint is gone and the board says again how to play.
    ASSERT_TRUE(session.click(1, 2).outcome == game::ClickResult::Moved);
    renderer.drawChanges(session.arrangement());
    EXPECT_EQ(Shown(), BoardImage());
    widget.stopFlash();
    EXPECT_FALSE(widget.flashingCell());
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QStringLiteral("点击空格旁的图块，或用方向键，把图块移入空格"));
}
