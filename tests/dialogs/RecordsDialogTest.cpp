// The records box: its rows and their order, the new records marked and in view, the last
// game's line, nothing clipped, clearing after the question, and the keys that close it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "dialogs/DialogTexts.h"
#include "dialogs/RecordsDialog.h"
#include "tests/support/ModalScript.h"

using namespace platform;
using game::FinishedGame;
using game::RecordKey;
using game::RecordOutcome;

namespace {

FinishedGame Game(RecordKey key, unsigned seconds, int steps, int day,
                  std::optional<int> par = std::nullopt, bool assisted = false) {
    return {key, seconds, steps, assisted, par, settings::toGameDate(QDate(2026, 12, day))};
}

class RecordsBox : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Opens the box through the modal host and lets `drive` look at it and work it.
    int Open(std::optional<FinishedGame> last, RecordOutcome outcome,
             const std::function<void(RecordsDialog&)>& drive) {
        RecordsDialog box(m_store, std::move(last), outcome);
        m_script.driver = [&](DialogBase& shown) { drive(static_cast<RecordsDialog&>(shown)); };
        return ModalHost::instance().runDialog(box);
    }

    static std::vector<QStringList> Rows(const RecordsDialog& box) {
        std::vector<QStringList> rows;
        const QTableWidget* table = box.table();
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c) {
                cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
            }
            rows.push_back(cells);
        }
        return rows;
    }

    QTemporaryDir m_dir;
    settings::RecordsStore m_store{m_dir.filePath(QStringLiteral("Records.ini"))};
    ModalScript m_script;
};

TEST_F(RecordsBox, OneRowPerLevelPlayedWithTheNewRecordMarked) {
    m_store.add(Game(RecordKey::custom({10, 8}), 7200, 2000, 5));
    m_store.add(Game(RecordKey::preset(0), 60, 22, 1));
    m_store.add(Game(RecordKey::preset(3), 3725, 1210, 2));
    m_store.add(Game(RecordKey::custom({3, 3}), 75, 30, 4));
    m_store.add(Game(RecordKey::preset(0), 70, 30, 2));
    const FinishedGame last = Game(RecordKey::preset(0), 41, 25, 3, 20);
    const RecordOutcome outcome = m_store.add(last).outcome;
    ASSERT_TRUE(outcome.newBestTime && !outcome.newFewestSteps);

    Open(last, outcome, [&](RecordsDialog& box) {
        const std::vector<QStringList> expected = {
            {"入门 3×3", "★ 0:00:41", "2026-12-03", "22 步", "2026-12-01", "3"},
            {"高级 8×6", "1:02:05", "2026-12-02", "1210 步", "2026-12-02", "1"},
            {"自定义 3×3", "0:01:15", "2026-12-04", "30 步", "2026-12-04", "1"},
            {"自定义 10×8", "2:00:00", "2026-12-05", "2000 步", "2026-12-05", "1"},
        };
        EXPECT_EQ(Rows(box), expected);
        QTableWidget* table = box.table();
        EXPECT_EQ(table->currentRow(), 0);
        EXPECT_TRUE(table->item(0, RecordsDialog::TimeColumn)->font().bold());
        EXPECT_FALSE(table->item(1, RecordsDialog::TimeColumn)->font().bold());
        EXPECT_EQ(box.controlText(res::IDC_LAST_GAME),
                  "上一局（入门 3×3）：用时 0:00:41，25 步，最少可能 20 步\n★ 新纪录：最短用时！");
        EXPECT_EQ(box.controlText(res::IDC_RECORDS_FILE),
                  "成绩保存在 " + m_dir.filePath(QStringLiteral("Records.ini")));
        EXPECT_TRUE(box.control(res::IDC_CLEAR_RECORDS)->isEnabled());
        box.clickButton(kOkButton);
    });

    // Opened again without a new record, nothing is marked.
    Open(last, {}, [&](RecordsDialog& box) {
        EXPECT_EQ(box.table()->item(0, RecordsDialog::TimeColumn)->text(), "0:00:41");
        EXPECT_FALSE(box.table()->item(0, RecordsDialog::TimeColumn)->font().bold());
    });
}

TEST_F(RecordsBox, LastGameBesideItsParAndWhatItSet) {
    const RecordKey custom = RecordKey::custom({5, 7});
    struct Case {
        FinishedGame game;
        RecordOutcome outcome;
        const char* text;
    };
    const Case cases[] = {
        {Game(RecordKey::preset(1), 95, 48, 1, 31),
         {true, true, true},
         "上一局（初级 4×3）：用时 0:01:35，48 步，最少可能 31 步\n★ 新纪录：最短用时和最少步数！"},
        {Game(custom, 4000, 900, 1),
         {true, false, true},
         "上一局（自定义 5×7）：用时 1:06:40，900 步（最少可能步数未知）\n★ 新纪录：最少步数！"},
        {Game(RecordKey::preset(0), 20, 22, 1, 22),
         {true, false, false},
         "上一局（入门 3×3）：用时 0:00:20，22 步，最少可能 22 步"},
        {Game(RecordKey::preset(0), 20, 22, 1, 22, true),
         {},
         "上一局（入门 3×3）：用时 0:00:20，22 步，最少可能 22 "
         "步\n用了提示或自动完成，不计入成绩。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts::lastGameText(c.game, c.outcome), QString::fromUtf8(c.text));
    }
    Open(std::nullopt, {}, [](RecordsDialog& box) {
        EXPECT_EQ(box.controlText(res::IDC_LAST_GAME), texts::noLastGame());
        // No records: the table gives way to a word about how to set them.
        EXPECT_FALSE(box.table()->isVisible());
        EXPECT_EQ(box.controlText(res::IDC_RECORDS_TABLE), texts::noRecords());
        EXPECT_FALSE(box.control(res::IDC_CLEAR_RECORDS)->isEnabled());
    });
}

// Every level and custom size: the list scrolls, the new record at its end is in view, and no
// cell or line is cut short.
TEST_F(RecordsBox, ALongListScrollsToTheNewRecordAndClipsNothing) {
    for (int rows = game::kMinRows; rows <= game::kMaxRows; ++rows) {
        for (int columns = game::kMinColumns; columns <= game::kMaxColumns; ++columns) {
            m_store.add(Game(RecordKey::custom({rows, columns}), 359999, 99999, 28));
        }
    }
    for (int level = 0; level < game::kPresetLevels; ++level) {
        m_store.add(Game(RecordKey::preset(level), 359999, 99999, 28));
    }
    const FinishedGame last = Game(RecordKey::custom({10, 8}), 360000, 12345, 30);
    const RecordOutcome outcome = m_store.add(last).outcome;
    ASSERT_TRUE(outcome.newFewestSteps);

    Open(last, outcome, [&](RecordsDialog& box) {
        QTableWidget* table = box.table();
        ASSERT_EQ(table->rowCount(), 52);
        EXPECT_GT(table->verticalScrollBar()->maximum(), 0);
        const QTableWidgetItem* marked = table->item(51, RecordsDialog::StepsColumn);
        EXPECT_EQ(marked->text(), "★ 12345 步");
        EXPECT_TRUE(table->viewport()->rect().contains(table->visualItemRect(marked)));
        // No cell is elided (the text as wide as the cell less its margins), no heading is
        // narrower than it asks, no row lower than a line, and nothing scrolls sideways.
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        const int margins =
            2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        for (int c = 0; c < table->columnCount(); ++c) {
            const int width = table->columnWidth(c);
            EXPECT_GE(width, table->horizontalHeader()->sectionSizeHint(c)) << "header " << c;
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem* item = table->item(r, c);
                const QFontMetrics metrics(item->font());
                EXPECT_LE(metrics.horizontalAdvance(item->text()) + margins, width)
                    << item->text().toStdString();
                EXPECT_GE(table->rowHeight(r), metrics.height()) << r;
            }
        }
        const QWidget* lastGame = box.control(res::IDC_LAST_GAME);
        EXPECT_LE(lastGame->heightForWidth(lastGame->width()), lastGame->height());
        EXPECT_GE(box.control(res::IDC_CLEAR_RECORDS)->width(),
                  box.control(res::IDC_CLEAR_RECORDS)->sizeHint().width());
    });
}

TEST_F(RecordsBox, ClearingAsksFirstAndEmptiesTheBox) {
    m_store.add(Game(RecordKey::preset(2), 300, 120, 1));
    const QString file = m_store.path();
    Open(std::nullopt, {}, [&](RecordsDialog& box) {
        m_script.pushButton(QMessageBox::No);
        box.clickButton(res::IDC_CLEAR_RECORDS);
        ASSERT_EQ(m_script.boxes().size(), 1u);
        const ModalRequest question = m_script.boxes().front();
        EXPECT_EQ(question.owner, &box);
        EXPECT_EQ(question.message.text,
                  "清除记录将删除所有级别的最佳成绩，且无法恢复！\n\t您确定要清除记录吗？");
        EXPECT_EQ(question.message.caption, "警告");
        EXPECT_EQ(question.message.buttons, kYesNo);
        EXPECT_EQ(question.message.icon, QMessageBox::Warning);
        EXPECT_EQ(question.message.defaultButton, QMessageBox::No);
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(box.table()->rowCount(), 1);

        m_script.pushButton(QMessageBox::Yes);
        box.clickButton(res::IDC_CLEAR_RECORDS);
        EXPECT_EQ(m_script.boxes().size(), 2u) << "no other box after a clear that worked";
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_FALSE(box.table()->isVisible());
        EXPECT_FALSE(box.control(res::IDC_CLEAR_RECORDS)->isEnabled());
        EXPECT_EQ(box.focusWidget(), box.control(kOkButton));
        EXPECT_FALSE(box.ended());
    });
    EXPECT_TRUE(m_store.load().empty());
}

// Enter closes the box from the table (the close button is the default one), Esc closes it
// from anywhere.
TEST_F(RecordsBox, EnterAndEscapeClose) {
    m_store.add(Game(RecordKey::preset(2), 300, 120, 1));
    const struct {
        Qt::Key key;
        int result;
    } cases[] = {{Qt::Key_Return, QDialog::Accepted},
                 {Qt::Key_Enter, QDialog::Accepted},
                 {Qt::Key_Escape, QDialog::Rejected}};
    for (const auto& c : cases) {
        const int result = Open(std::nullopt, {}, [&](RecordsDialog& box) {
            box.activateWindow();
            QCoreApplication::processEvents();
            box.table()->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), box.table());
            QTest::keyClick(box.table(), c.key);
            EXPECT_TRUE(box.ended()) << c.key;
        });
        EXPECT_EQ(result, c.result) << c.key;
    }
}

}  // namespace
