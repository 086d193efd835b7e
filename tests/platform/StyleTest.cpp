// The program's style draws what Fusion draws: group boxes of every kind, and the extension
// buttons' icons, which it only makes later.
#include <gtest/gtest.h>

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

TEST(ProgramStyleTest, DrawsGroupBoxesAsFusionDoes) {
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
        {"titled", QStringLiteral("预览"), false, false, true},
        {"untitled", QString(), false, false, true},
        {"checkable without a title", QString(), true, false, true},
        {"checkable", QStringLiteral("Options"), true, false, true},
        {"flat", QStringLiteral("预览"), false, true, true},
        {"disabled", QStringLiteral("预览"), false, false, false},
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
