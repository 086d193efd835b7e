// The program's style draws what Fusion draws: untitled, checkable and flat group boxes, and
// the extension buttons' icons, which it only makes later; and titled group boxes with their
// line through the middle of the title, at every device pixel ratio.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "platform/Style.h"

namespace {

QImage Drawn(QWidget& widget, QStyle& style) {
    widget.setStyle(&style);
    return widget.grab().toImage();
}

TEST(ProgramStyleTest, DrawsUntitledCheckableAndFlatGroupBoxesAsFusionDoes) {
    const std::unique_ptr<QStyle> ours(platform::createProgramStyle());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    struct Case {
        const char* what;
        QString title;
        bool checkable;
        bool flat;
        bool enabled;
    };
    const Case cases[] = {
        {"untitled", QString(), false, false, true},
        {"checkable without a title", QString(), true, false, true},
        {"checkable", QStringLiteral("Options"), true, false, true},
        {"flat", QStringLiteral("预览"), false, true, true},
        {"disabled and untitled", QString(), false, false, false},
    };
    for (const Case& c : cases) {
        QGroupBox box(c.title);
        box.setCheckable(c.checkable);
        box.setFlat(c.flat);
        box.setEnabled(c.enabled);
        box.resize(170, 96);
        const QImage expected = Drawn(box, *fusion);
        EXPECT_TRUE(Drawn(box, *ours) == expected) << c.what;
        box.setStyle(nullptr);
    }
}

// A titled group box as the dialogs make it (their font, 9 points): the title is one line of the
// font at the top of the box, as tall as the font's size and a pixel of smoothing at most, in
// the palette's text colour; the frame's top line runs through the title's middle and stops
// short of the title on either side. At every ratio, for the dialogs' titles and a Latin one.
TEST(ProgramStyleTest, TitledGroupBoxesHaveTheirLineThroughTheTitle) {
    const std::unique_ptr<QStyle> ours(platform::createProgramStyle());
    constexpr int kLine = 16;   // the line is more opaque than this, the frame's tint not
    constexpr int kInk = 128;   // the title's glyphs more opaque than this, the line not
    constexpr int kIndent = 8;  // where the title starts
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        for (const QString& title : {QStringLiteral("拼图区"), QStringLiteral("完成图预览"),
                                     QStringLiteral("设置行数"), QStringLiteral("Preview")}) {
            for (const bool enabled : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1 at %2%3")
                                 .arg(title)
                                 .arg(ratio)
                                 .arg(enabled ? "" : ", disabled")
                                 .toStdString());
                QGroupBox box(title);
                QFont font = box.font();
                font.setFamilies({QStringLiteral("Noto Sans CJK SC"), font.family()});
                font.setPointSize(9);
                box.setFont(font);
                box.setEnabled(enabled);
                box.setStyle(ours.get());
                box.resize(170, 96);
                QImage drawn(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
                drawn.setDevicePixelRatio(ratio);
                drawn.fill(Qt::transparent);
                box.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
                const auto alpha = [&](qreal x, int row) {
                    return qAlpha(drawn.pixel(static_cast<int>(x * ratio), row));
                };

                // The title's glyphs: their rows, and their colour where fully opaque.
                const int titleWidth = box.fontMetrics().horizontalAdvance(title);
                int inkTop = drawn.height(), inkBottom = -1;
                QRgb solid = 0;
                for (int y = 0; y < drawn.height(); ++y) {
                    for (int x = 0; x < titleWidth * ratio; ++x) {
                        const QRgb pixel = drawn.pixel(static_cast<int>(kIndent * ratio) + x, y);
                        if (qAlpha(pixel) <= kInk) continue;
                        inkTop = std::min(inkTop, y);
                        inkBottom = std::max(inkBottom, y);
                        if (qAlpha(pixel) == 255) solid = pixel;
                    }
                }
                ASSERT_GE(inkBottom, inkTop);
                const int em = QFontInfo(font).pixelSize();
                EXPECT_LE((inkBottom + 1) / ratio, em + 1);
                EXPECT_EQ(QColor(solid),
                          box.palette().color(enabled ? QPalette::Active : QPalette::Disabled,
                                              QPalette::WindowText));

                // The line, right of the title: its first row, which runs through the title's
                // middle.
                int line = 0;
                while (line < drawn.height() && alpha(150, line) <= kLine) ++line;
                EXPECT_NEAR((line + 0.5) / ratio, (inkTop + inkBottom + 1) / 2.0 / ratio, 1.0);
                // Left of the title the line runs too; beside the title it stops.
                EXPECT_GT(alpha(4, line), kLine);
                EXPECT_LE(alpha(kIndent - 1, line), kLine);
                EXPECT_LE(alpha(kIndent + titleWidth + 1, line), kLine);
            }
        }
    }
}

TEST(ProgramStyleTest, ExtensionButtonIconsAreFusionsOwn) {
    const std::unique_ptr<QStyle> ours(platform::createProgramStyle());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = ours->standardIcon(which);
        const QIcon expected = fusion->standardIcon(which);
        EXPECT_EQ(icon.isNull(), expected.isNull()) << which;
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes()) << which;
        for (const int size : {8, 16, 24}) {
            EXPECT_TRUE(icon.pixmap(size).toImage() == expected.pixmap(size).toImage())
                << which << " at " << size;
        }
    }
    // Any other icon is the style's as it is.
    EXPECT_TRUE(ours->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage() ==
                fusion->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
}

}  // namespace
