// The custom level dialog, run for real on the offscreen platform.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "dialogs/CustomLevelDialog.h"
#include "platform/Files.h"
#include "platform/SpinControl.h"
#include "res/DialogTemplates.h"
#include "tests/support/HeldArrow.h"
#include "tests/support/ModalScript.h"

using namespace platform;

namespace {

const QString kNotAnInteger = QStringLiteral("Please enter an integer.");
const QString kRowsRange = QStringLiteral("Please enter an integer between 3 and 10.");

class CustomLevelTest : public ::testing::Test {
protected:
    // Runs the dialog opened at rows x columns; drive() plays the player.
    int Run(int rows, int columns, const std::function<void(CustomLevelDialog&)>& drive) {
        m_dlg.setGridSize(rows, columns);
        m_script.driver = [&](DialogBase&) { drive(m_dlg); };
        return ModalHost::instance().runDialog(m_dlg);
    }
    QString Text(int id) const { return m_dlg.controlText(id); }
    void Type(int editId, const QString& text) { m_dlg.edit(editId)->setText(text); }

    ModalScript m_script;
    CustomLevelDialog m_dlg;
};

struct SizeCase {
    int rows, columns;
    const char16_t* rowText;
    const char16_t* columnText;
    const char16_t* name;
    int level;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.rows << "x" << c.columns; }

class CustomLevelSizes : public CustomLevelTest, public ::testing::WithParamInterface<SizeCase> {
protected:
    void ExpectLabelsFor(const SizeCase& c) {
        EXPECT_EQ(Text(res::IDC_ROW_HEIGHT), QString::fromUtf16(c.rowText));
        EXPECT_EQ(Text(res::IDC_COLUMN_WIDTH), QString::fromUtf16(c.columnText));
        EXPECT_EQ(Text(res::IDC_LEVEL_NAME), QString::fromUtf16(c.name));
    }
};

TEST_P(CustomLevelSizes, OpensWithLabelsAndClassifiesOnOk) {
    const SizeCase c = GetParam();
    const int result = Run(c.rows, c.columns, [&](CustomLevelDialog& dlg) {
        EXPECT_EQ(Text(res::IDC_ROWS_EDIT), QString::number(c.rows));
        EXPECT_EQ(Text(res::IDC_COLUMNS_EDIT), QString::number(c.columns));
        ExpectLabelsFor(c);
        dlg.clickButton(kOkButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(m_dlg.level(), c.level);
    EXPECT_EQ(m_dlg.rows(), c.rows);
    EXPECT_EQ(m_dlg.columns(), c.columns);
    EXPECT_TRUE(m_script.boxes().empty());
}

TEST_P(CustomLevelSizes, EditsReachingTheSizeUpdateLabels) {
    const SizeCase c = GetParam();
    const int result = Run(5, 7, [&](CustomLevelDialog& dlg) {
        Type(res::IDC_ROWS_EDIT, QString::number(c.rows));
        Type(res::IDC_COLUMNS_EDIT, QString::number(c.columns));
        ExpectLabelsFor(c);
        dlg.clickButton(kOkButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(m_dlg.level(), c.level);
    EXPECT_TRUE(m_script.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CustomLevelSizes,
    ::testing::Values(SizeCase{3, 3, u"行宽: 106px", u"列宽: 80px", u"  入门级", 0},
                      SizeCase{4, 3, u"行宽: 80px", u"列宽: 80px", u"   初级", 1},
                      SizeCase{6, 4, u"行宽: 53px", u"列宽: 60px", u"   中级", 2},
                      SizeCase{8, 6, u"行宽: 40px", u"列宽: 40px", u"   高级", 3},
                      SizeCase{5, 5, u"行宽: 64px", u"列宽: 48px", u"", 4},
                      SizeCase{10, 8, u"行宽: 32px", u"列宽: 30px", u"", 4},
                      SizeCase{4, 6, u"行宽: 80px", u"列宽: 40px", u"", 4}));

TEST_F(CustomLevelTest, OpensWithTallButtonsAndRedLevelName) {
    Run(4, 3, [&](CustomLevelDialog& dlg) {
        EXPECT_EQ(Text(kOkButton), QStringLiteral("确\n定"));
        EXPECT_EQ(Text(kCancelButton), QStringLiteral("取\n消"));
        EXPECT_EQ(dlg.control(res::IDC_LEVEL_NAME)->palette().color(QPalette::WindowText),
                  QColor(255, 0, 0));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("设置自定义级别"));
    });
}

TEST_F(CustomLevelTest, SizesOutsideTheRangesOpenClamped) {
    Run(0, 12, [&](CustomLevelDialog&) {
        EXPECT_EQ(Text(res::IDC_ROWS_EDIT), QStringLiteral("3"));
        EXPECT_EQ(Text(res::IDC_COLUMNS_EDIT), QStringLiteral("8"));
        EXPECT_EQ(Text(res::IDC_ROW_HEIGHT), QStringLiteral("行宽: 106px"));
    });
    EXPECT_TRUE(m_script.boxes().empty());
}

struct WrapCase {
    int spinId, editId;
    int rows, columns;
    int step;
    bool byKey;  // the arrow key in the edit rather than the spin's arrow button
    const char* expected;
    int labelId;
    const char16_t* label;
};
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << (c.spinId == res::IDC_ROWS_SPIN ? "rows" : "columns") << " from "
        << (c.spinId == res::IDC_ROWS_SPIN ? c.rows : c.columns) << " step " << c.step
        << (c.byKey ? " by key" : " by arrow");
}

class CustomLevelWrap : public CustomLevelTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(CustomLevelWrap, SpinsWrapAtTheirEnds) {
    const WrapCase c = GetParam();
    Run(c.rows, c.columns, [&](CustomLevelDialog& dlg) {
        if (c.byKey) {
            QTest::keyClick(dlg.edit(c.editId), c.step > 0 ? Qt::Key_Up : Qt::Key_Down);
        } else {
            dynamic_cast<SpinControl*>(dlg.control(c.spinId))->step(c.step);
        }
        EXPECT_EQ(Text(c.editId), QString::fromLatin1(c.expected));
        EXPECT_EQ(Text(c.labelId), QString::fromUtf16(c.label));
    });
    EXPECT_TRUE(m_script.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CustomLevelWrap,
    ::testing::Values(WrapCase{res::IDC_ROWS_SPIN, res::IDC_ROWS_EDIT, 10, 3, +1, false, "3",
                               res::IDC_ROW_HEIGHT, u"行宽: 106px"},
                      WrapCase{res::IDC_ROWS_SPIN, res::IDC_ROWS_EDIT, 10, 3, +1, true, "3",
                               res::IDC_LEVEL_NAME, u"  入门级"},
                      WrapCase{res::IDC_COLUMNS_SPIN, res::IDC_COLUMNS_EDIT, 3, 3, -1, false, "8",
                               res::IDC_COLUMN_WIDTH, u"列宽: 30px"},
                      WrapCase{res::IDC_COLUMNS_SPIN, res::IDC_COLUMNS_EDIT, 3, 3, -1, true, "8",
                               res::IDC_LEVEL_NAME, u""},
                      WrapCase{res::IDC_ROWS_SPIN, res::IDC_ROWS_EDIT, 5, 3, +1, false, "6",
                               res::IDC_LEVEL_NAME, u""}));

TEST_F(CustomLevelTest, TypedDigitsUpdateLabelsAndLettersAreRefused) {
    Run(4, 3, [&](CustomLevelDialog& dlg) {
        QLineEdit* rows = dlg.edit(res::IDC_ROWS_EDIT);
        rows->selectAll();
        QTest::keyClicks(rows, QStringLiteral("6x"));
        QLineEdit* columns = dlg.edit(res::IDC_COLUMNS_EDIT);
        columns->selectAll();
        QTest::keyClicks(columns, QStringLiteral("4"));
        EXPECT_EQ(rows->text(), QStringLiteral("6"));
        EXPECT_EQ(Text(res::IDC_ROW_HEIGHT), QStringLiteral("行宽: 53px"));
        EXPECT_EQ(Text(res::IDC_LEVEL_NAME), QStringLiteral("   中级"));
    });
    EXPECT_TRUE(m_script.boxes().empty());
}

TEST_F(CustomLevelTest, ElevenRowsWarnsSelectsAndStillSizesTheRow) {
    Run(4, 3, [&](CustomLevelDialog& dlg) {
        Type(res::IDC_ROWS_EDIT, QStringLiteral("11"));
        ASSERT_EQ(m_script.boxes().size(), 1u);
        const ModalRequest warning = m_script.boxes()[0];
        EXPECT_EQ(warning.message.text, kRowsRange);
        EXPECT_EQ(warning.message.caption, executableBaseName());
        EXPECT_EQ(warning.message.icon, QMessageBox::Warning);
        EXPECT_EQ(warning.message.buttons, QMessageBox::Ok);
        EXPECT_EQ(warning.owner, &dlg);
        EXPECT_EQ(dlg.rows(), 11);  // read before the range check failed
        EXPECT_EQ(Text(res::IDC_ROW_HEIGHT), QStringLiteral("行宽: 29px"));
        EXPECT_EQ(Text(res::IDC_COLUMN_WIDTH), QStringLiteral("列宽: 80px"));
        EXPECT_EQ(Text(res::IDC_LEVEL_NAME), QString());
        QLineEdit* rows = dlg.edit(res::IDC_ROWS_EDIT);
        EXPECT_EQ(dlg.focusWidget(), rows);
        EXPECT_EQ(rows->selectedText(), QStringLiteral("11"));
    });
}

TEST_F(CustomLevelTest, EmptyColumnsWarnsAndKeepsLabels) {
    Run(5, 5, [&](CustomLevelDialog& dlg) {
        Type(res::IDC_COLUMNS_EDIT, QString());
        ASSERT_EQ(m_script.boxes().size(), 1u);
        EXPECT_EQ(m_script.boxes()[0].message.text, kNotAnInteger);
        EXPECT_EQ(m_script.boxes()[0].message.icon, QMessageBox::Warning);
        EXPECT_EQ(dlg.columns(), 5);
        EXPECT_EQ(Text(res::IDC_ROW_HEIGHT), QStringLiteral("行宽: 64px"));
        EXPECT_EQ(Text(res::IDC_COLUMN_WIDTH), QStringLiteral("列宽: 48px"));
        EXPECT_EQ(dlg.focusWidget(), dlg.edit(res::IDC_COLUMNS_EDIT));
    });
}

TEST_F(CustomLevelTest, ZeroOrNegativeCountShowsNoSize) {
    Run(4, 3, [&](CustomLevelDialog&) {
        Type(res::IDC_ROWS_EDIT, QStringLiteral("0"));
        EXPECT_EQ(Text(res::IDC_ROW_HEIGHT), QStringLiteral("行宽: --px"));
        Type(res::IDC_ROWS_EDIT, QStringLiteral("4"));
        Type(res::IDC_COLUMNS_EDIT, QStringLiteral("-2"));
        EXPECT_EQ(Text(res::IDC_ROW_HEIGHT), QStringLiteral("行宽: 80px"));
        EXPECT_EQ(Text(res::IDC_COLUMN_WIDTH), QStringLiteral("列宽: --px"));
    });
    EXPECT_EQ(m_script.boxes().size(), 2u);  // one range warning per bad count
}

// What reaches a held arrow once the box its repeat opened has been answered: the release the
// box took, when the player answered with the mouse; nothing at all, after an accessible action
// or the window manager's close, while the pointer goes on moving over the arrow with the
// button down as far as the toolkit knows; or a new press and release, a click of its own.
enum class AfterTheBox { Release, MovesWithTheButtonDown, NewClick };
struct HeldArrowCase {
    const char* name;
    AfterTheBox after;
    const char* columns;  // what the columns edit holds in the end
    int boxes;            // warnings in all, the rows' own included
};
void PrintTo(const HeldArrowCase& c, std::ostream* os) { *os << c.name; }

class CustomLevelHeldArrow : public CustomLevelTest,
                             public ::testing::WithParamInterface<HeldArrowCase> {};

// Holding an arrow while the other edit holds no number: the first repeated step warns, and
// the arrow is let go before the box opens, so it steps no more, however the box is answered.
// Only a new click steps (and warns) again, once.
TEST_P(CustomLevelHeldArrow, WarnsOnceAndStops) {
    const HeldArrowCase c = GetParam();
    Run(5, 5, [&](CustomLevelDialog& dlg) {
        Type(res::IDC_ROWS_EDIT, QString());
        ASSERT_EQ(m_script.boxes().size(), 1u);
        QToolButton* up = quickUpArrow(dlg.control(res::IDC_COLUMNS_SPIN));
        ASSERT_NE(up, nullptr);
        QTest::mousePress(up, Qt::LeftButton);
        ASSERT_TRUE(up->isDown());
        runPasses();
        ASSERT_EQ(m_script.boxes().size(), 2u);
        EXPECT_EQ(m_script.boxes()[1].message.text, kNotAnInteger);
        EXPECT_FALSE(up->isDown());
        EXPECT_EQ(Text(res::IDC_COLUMNS_EDIT), QStringLiteral("6"));
        EXPECT_EQ(dlg.focusWidget(), dlg.edit(res::IDC_ROWS_EDIT));
        switch (c.after) {
            case AfterTheBox::Release:
                QTest::mouseRelease(up, Qt::LeftButton);
                break;
            case AfterTheBox::MovesWithTheButtonDown:
                for (const QPoint at : {QPoint(1, 1), up->rect().center()}) {
                    moveWithButtonDown(up, at);
                    runPasses();
                }
                // The release ends the test's press away from the arrow.
                QTest::mouseRelease(dlg.clientArea(), Qt::LeftButton);
                break;
            case AfterTheBox::NewClick:
                QTest::mouseRelease(dlg.clientArea(), Qt::LeftButton);
                QTest::mouseClick(up, Qt::LeftButton);
                break;
        }
        runPasses();
        EXPECT_FALSE(up->isDown());
        EXPECT_EQ(Text(res::IDC_COLUMNS_EDIT), QString::fromLatin1(c.columns));
        EXPECT_EQ(m_script.boxes().size(), static_cast<size_t>(c.boxes));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CustomLevelHeldArrow,
    ::testing::Values(HeldArrowCase{"mouse", AfterTheBox::Release, "6", 2},
                      HeldArrowCase{"accessible action", AfterTheBox::MovesWithTheButtonDown, "6",
                                    2},
                      HeldArrowCase{"then a click", AfterTheBox::NewClick, "7", 3}));

TEST_F(CustomLevelTest, OkWithInvalidRowsWarnsOnceAboutRowsAndStaysOpen) {
    const int result = Run(4, 3, [&](CustomLevelDialog& dlg) {
        Type(res::IDC_COLUMNS_EDIT, QString());
        Type(res::IDC_ROWS_EDIT, QStringLiteral("11"));
        m_script.requests.clear();

        dlg.clickButton(kOkButton);
        // The rows edit is checked first; the empty columns edit is not read at all.
        ASSERT_EQ(m_script.boxes().size(), 1u);
        EXPECT_EQ(m_script.boxes()[0].message.text, kRowsRange);
        EXPECT_FALSE(dlg.ended());
        EXPECT_EQ(dlg.level(), -1);
        EXPECT_EQ(dlg.focusWidget(), dlg.edit(res::IDC_ROWS_EDIT));

        Type(res::IDC_ROWS_EDIT, QStringLiteral("5"));
        Type(res::IDC_COLUMNS_EDIT, QStringLiteral("7"));
        dlg.clickButton(kOkButton);
        EXPECT_TRUE(dlg.ended());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(m_dlg.level(), 4);
    EXPECT_EQ(m_dlg.rows(), 5);
    EXPECT_EQ(m_dlg.columns(), 7);
}

TEST_F(CustomLevelTest, CancelEndsWithoutWarningWhateverTheEditsHold) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Cancel button");
        CustomLevelDialog dlg;
        m_script.driver = [&](DialogBase&) {
            dlg.edit(res::IDC_ROWS_EDIT)->setText(QStringLiteral("99"));
            m_script.requests.clear();
            if (byEscape) {
                QTest::keyClick(&dlg, Qt::Key_Escape);
            } else {
                dlg.clickButton(kCancelButton);
            }
            EXPECT_TRUE(dlg.ended());
        };
        EXPECT_EQ(ModalHost::instance().runDialog(dlg), QDialog::Rejected);
        EXPECT_TRUE(m_script.boxes().empty());
        EXPECT_EQ(dlg.level(), -1);
    }
}

}  // namespace
