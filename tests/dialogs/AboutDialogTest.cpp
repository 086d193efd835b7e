// The About box.
#include <gtest/gtest.h>

#include <QLabel>

#include "dialogs/AboutDialog.h"
#include "res/DialogTemplates.h"
#include "res/Resources.h"
#include "tests/support/ModalScript.h"

using namespace platform;

namespace {

class AboutTest : public ::testing::TestWithParam<int> {
protected:
    // Runs the box and returns the run-count text it showed.
    QString Show(AboutDialog& dlg) {
        QString shown;
        m_script.driver = [&](DialogBase& d) {
            shown = d.controlText(res::IDC_RUN_COUNT);
            d.clickButton(kOkButton);
        };
        EXPECT_EQ(ModalHost::instance().runDialog(dlg), QDialog::Accepted);
        return shown;
    }

    ModalScript m_script;
};

TEST_P(AboutTest, ShowsTheRunCountEveryTimeItIsShown) {
    const int runs = GetParam();
    const QString expected = QStringLiteral(" 游戏已运行 %1 次").arg(runs);
    AboutDialog first(runs);
    EXPECT_EQ(Show(first), expected);
    EXPECT_EQ(Show(first), expected);
    AboutDialog second(runs);
    EXPECT_EQ(Show(second), expected);
}

INSTANTIATE_TEST_SUITE_P(RunCounts, AboutTest, ::testing::Values(1, 5));

TEST(AboutBox, NamesTheProductAndShowsTheIcon) {
    AboutDialog dlg(1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("关于 Tessarin"));
    QStringList texts;
    for (const QLabel* label : dlg.findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Tessarin V1.2.6")));
    EXPECT_TRUE(texts.filter(QStringLiteral("Puzzle.ini")).size() == 1);
    auto* icon = qobject_cast<QLabel*>(dlg.control(res::IDC_ABOUT_ICON));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().isNull(), res::appIcon().isNull());
}

}  // namespace
