// What the window paints of the board: after a move only the two cells of the move, and on any
// screen the board's own device pixels, unscaled; the frames around the board and the preview
// keep clear of them. Also run with QT_SCALE_FACTOR=2 and 1.5 (see tests/CMakeLists.txt), where
// the board must keep the screen's full resolution.
#include <QApplication>
#include <QGroupBox>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <numeric>

#include "app/MainMenu.h"
#include "res/ResourceIds.h"
#include "tests/support/AppFixture.h"

namespace {

// The union of what the window's widgets painted, in client coordinates; and apart from that,
// what every widget but the board painted, the window itself included.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(MainWindow& dlg) : m_client(*dlg.clientArea()), m_board(dlg.board()) {
        dlg.installEventFilter(this);
        for (QWidget* widget : dlg.findChildren<QWidget*>()) widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            const QRegion region = static_cast<QPaintEvent*>(event)->region().translated(
                widget->mapTo(m_client.window(), QPoint(0, 0)) - m_client.pos());
            if (widget == &m_client || m_client.isAncestorOf(widget)) painted += region;
            if (widget != &m_board) paintedBesideTheBoard += region;
        }
        return QObject::eventFilter(watched, event);
    }
    QRegion painted;
    QRegion paintedBesideTheBoard;

private:
    QWidget& m_client;
    const QWidget& m_board;
};

// Where two images differ first, or nothing.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height())
            .toStdString();
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return QStringLiteral("at %1,%2: %3 and %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16)
                    .toStdString();
            }
        }
    }
    return {};
}

std::string Describe(const QRegion& region) {
    std::string text;
    for (const QRect& r : region) {
        text += QStringLiteral("[%1,%2 %3x%4]")
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .toStdString();
    }
    return text;
}

class BoardPaint : public AppFixture {
protected:
    void StartOn10By8WithNumbers() {
        StartWindow();
        m_dlg->controller().setLevel(4, 10, 8);
        ChoosePicture(MakePicture(QStringLiteral("pic.bmp")));
        Command(res::ID_SHOW_NUMBERS);
        ASSERT_TRUE(m_dlg->renderer().showNumbers());
        QApplication::processEvents();
    }
    // The board's part of the window as it shows on the screen, after whatever repaints the
    // window made. The offscreen platform grabs a scaled window only in part, so only at 1.
    QImage ScreenBoard() const {
        const QPoint topLeft = m_dlg->clientArea()->mapTo(m_dlg.get(), m_dlg->board().pos());
        return QGuiApplication::primaryScreen()
            ->grabWindow(m_dlg->winId(), topLeft.x(), topLeft.y(), 240, 320)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // A part of the client area painted afresh at the window's device pixel ratio.
    QImage Painted(const QRect& rect) const {
        QImage image =
            m_dlg->clientArea()->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
        return image;
    }
};

}  // namespace

TEST_F(BoardPaint, AMoveRepaintsOnlyItsTwoCells) {
    StartOn10By8WithNumbers();
    const BoardRenderer& r = m_dlg->renderer();
    for (int move = 0; move < 6; ++move) {
        SCOPED_TRACE(move);
        // The tile left of the gap, or right of it in the first column.
        const int gap = *m_dlg->controller().session().arrangement().blankIndex();
        const int row = gap / 8;
        const int column = gap % 8 == 0 ? 1 : gap % 8 - 1;
        PaintRecorder recorder(*m_dlg);
        ClickCell(row, column);
        QApplication::processEvents();
        ASSERT_EQ(m_dlg->controller().session().arrangement().blankIndex(), row * 8 + column);

        const QRect board(m_dlg->board().pos(), QSize(240, 320));
        const QRegion cells = QRegion(r.cellRect(gap).translated(board.topLeft())) +
                              r.cellRect(row * 8 + column).translated(board.topLeft());
        // Where the ratio is fractional, the cells' device pixels reach a pixel further.
        const qreal ratio = m_dlg->devicePixelRatioF();
        const int margin = ratio == std::floor(ratio) ? 0 : 1;
        const QRegion painted = recorder.painted & board;
        EXPECT_TRUE((cells - painted).isEmpty()) << Describe(painted);
        EXPECT_TRUE(
            (painted - cells.boundingRect().adjusted(-margin, -margin, margin, margin)).isEmpty())
            << Describe(painted) << " beyond " << Describe(cells);
        // The board paints every pixel of its own: nothing under it is painted first.
        EXPECT_TRUE((recorder.paintedBesideTheBoard & board).isEmpty())
            << Describe(recorder.paintedBesideTheBoard & board);
        // And the screen shows exactly the board as drawn whole.
        if (m_dlg->devicePixelRatioF() == 1.0) {
            EXPECT_EQ(FirstDifference(ScreenBoard(), r.board()), "");
        }
    }
}

// The screen shows the board's pixels one for one: at a device pixel ratio of 2 that is the
// board drawn at 480 x 640, not 240 x 320 enlarged.
TEST_F(BoardPaint, BoardAndPreviewHaveTheScreensResolution) {
    StartOn10By8WithNumbers();
    const qreal ratio = m_dlg->devicePixelRatioF();
    const BoardRenderer& r = m_dlg->renderer();
    EXPECT_EQ(r.devicePixelRatio(), ratio);
    EXPECT_EQ(r.board().size(), QSize(qRound(240 * ratio), qRound(320 * ratio)));
    EXPECT_EQ(r.preview().size(), QSize(qRound(144 * ratio), qRound(192 * ratio)));
    // Logical geometry is the same at every ratio.
    EXPECT_EQ(r.tileWidth(), 30);
    EXPECT_EQ(r.tileHeight(), 32);
    // Painted at the window's ratio, the board and preview are their images pixel for pixel.
    EXPECT_EQ(FirstDifference(Painted(QRect(m_dlg->board().pos(), QSize(240, 320))), r.board()),
              "");
    EXPECT_EQ(FirstDifference(Painted(QRect(m_dlg->preview().pos(), QSize(144, 192))), r.preview()),
              "");
}

// A start reads the stored picture from the copy the start before kept, and shows the same board
// and preview as that start did after reading the file, at the screen's resolution.
TEST_F(BoardPaint, StoredPictureShowsTheSameFromItsCopy) {
    const QString pic = MakePicture(QStringLiteral("stored.bmp"), 300, 400);
    WriteIni("[Basic]\nPicPath=" + pic.toUtf8() + "\n");
    std::vector<QImage> shown[2];
    for (int start = 0; start < 2; ++start) {
        StartWindow();
        ASSERT_TRUE(m_dlg->controller().session().hasBoard());
        EXPECT_EQ(m_dlg->renderer().picture().isReducedCopy(), start == 1) << "start " << start;
        // The same arrangement at both starts: every tile home but the last.
        std::vector<int> tiles(
            static_cast<size_t>(m_dlg->controller().session().arrangement().cellCount()));
        std::iota(tiles.begin(), tiles.end(), 0);
        tiles.back() = -1;
        Arrange(tiles);
        QApplication::processEvents();
        shown[start] = {Painted(QRect(m_dlg->board().pos(), QSize(240, 320))),
                        Painted(QRect(m_dlg->preview().pos(), QSize(144, 192))),
                        m_dlg->renderer().board(), m_dlg->renderer().preview()};
        m_dlg.reset();  // ends without saving: the stored picture stays
    }
    for (size_t i = 0; i < shown[0].size(); ++i) {
        EXPECT_EQ(FirstDifference(shown[1][i], shown[0][i]), "") << "image " << i;
    }
}

// With the slide animation on, a move shows its tile on the way and ends on exactly the pixels
// an instant move leaves, at the screen's resolution; the steps count it at once.
TEST_F(BoardPaint, ASlideEndsOnTheInstantMovesPixels) {
    StartOn10By8WithNumbers();
    const std::vector<int> start = Tiles();
    const int gap = *m_dlg->controller().session().arrangement().blankIndex();
    const int row = gap / 8;
    const int column = gap % 8 == 0 ? 1 : gap % 8 - 1;
    const QRect board(m_dlg->board().pos(), QSize(240, 320));
    ClickCell(row, column);
    const QImage instant = Painted(board);

    Arrange(start);
    m_dlg->tools().menu().action(BoardMenu::SlideAnimation)->trigger();
    const int steps = m_dlg->controller().session().steps();
    ClickCell(row, column);
    ASSERT_TRUE(m_dlg->board().sliding());
    EXPECT_EQ(m_dlg->controller().session().steps(), steps + 1);
    m_dlg->board().setSlideProgress(0.5);
    EXPECT_NE(FirstDifference(Painted(board), instant), "");
    m_dlg->board().finishSlide();
    EXPECT_EQ(FirstDifference(Painted(board), instant), "");
    EXPECT_EQ(FirstDifference(Painted(board), m_dlg->renderer().board()), "");
}

// The frames of the board and the preview keep their lines and titles off the pictures: no
// pixel of line or title that the 拼图区 or 完成图预览 group box paints, at the screen's ratio,
// lies under the board or the preview, whose places stay those of the layout.
TEST_F(BoardPaint, FramesKeepClearOfTheBoardAndThePreview) {
    constexpr int kFrameTint = 16;  // the most opaque pixel of the tint: Fusion's is 3 to 10
    StartWindow();
    const qreal ratio = m_dlg->devicePixelRatioF();
    EXPECT_EQ(m_dlg->board().pos(), QPoint(18, 29));
    EXPECT_EQ(m_dlg->preview().pos(), QPoint(290, 159));
    const struct {
        QString title;
        QRect picture;
    } frames[] = {
        {QStringLiteral("拼图区"), QRect(m_dlg->board().pos(), QSize(240, 320))},
        {QStringLiteral("完成图预览"), QRect(m_dlg->preview().pos(), QSize(144, 192))},
    };
    const QList<QGroupBox*> boxes = m_dlg->clientArea()->findChildren<QGroupBox*>();
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.title.toStdString());
        const auto box = std::find_if(boxes.begin(), boxes.end(),
                                      [&](QGroupBox* b) { return b->title() == frame.title; });
        ASSERT_NE(box, boxes.end());
        // What the box paints by itself, over nothing, at the screen's ratio.
        QImage drawn((*box)->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        (*box)->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const QPointF corner = (*box)->pos();
        int painted = 0;
        int under = 0;
        std::string first;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                // The frame's faint tint inside its line is neither line nor title.
                if (qAlpha(drawn.pixel(x, y)) <= kFrameTint) continue;
                ++painted;
                const QRectF pixel(corner + QPointF(x, y) / ratio, QSizeF(1, 1) / ratio);
                if (pixel.intersects(frame.picture) && under++ == 0) {
                    first = QStringLiteral("device pixel %1,%2 at %3,%4 in the client area")
                                .arg(x)
                                .arg(y)
                                .arg(pixel.x())
                                .arg(pixel.y())
                                .toStdString();
                }
            }
        }
        EXPECT_EQ(under, 0) << first;
        EXPECT_GT(painted, 0);
    }
}
