// Menus by command number and radio group, leading-integer parsing, the clock's time format,
// and the up-down control, held down while boxes open.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "platform/DialogBase.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "platform/Numbers.h"
#include "platform/SpinControl.h"
#include "tests/support/HeldArrow.h"

using namespace platform;

namespace {

MenuTemplate SampleMenu() {
    using I = MenuItemTemplate;
    return {{{I::Popup,
              0,
              QStringLiteral("&Game"),
              {{I::Command, 10, QStringLiteral("Toggle"), {}},
               {I::Separator, 0, {}, {}},
               {I::Popup,
                0,
                QStringLiteral("Levels"),
                {{I::Command, 20, QStringLiteral("A"), {}},
                 {I::Command, 21, QStringLiteral("B"), {}},
                 {I::Separator, 0, {}, {}},
                 {I::Command, 22, QStringLiteral("Custom"), {}}}}}}}};
}

}  // namespace

TEST(MenuBar, MarksFollowTheProgramNotTheClick) {
    MenuBar bar(SampleMenu());
    std::vector<int> commands;
    for (int id : {10, 20, 21, 22}) {
        QObject::connect(bar.action(id), &QAction::triggered,
                         [&commands, id] { commands.push_back(id); });
    }
    EXPECT_EQ(bar.action(99), nullptr);
    const int levels[] = {20, 21, 22};
    bar.addRadioGroup(levels);
    bar.checkRadio(levels, 21);
    EXPECT_EQ(bar.checkedRadio(levels), 21);
    // Choosing another item does not move the mark by itself, nor does a toggle check itself.
    bar.trigger(22);
    bar.trigger(10);
    EXPECT_EQ(commands, (std::vector<int>{22, 10}));
    EXPECT_EQ(bar.checkedRadio(levels), 21);
    EXPECT_FALSE(bar.isChecked(10));
    // The mark lands on the command asked for, drawn as a radio mark; one outside the group
    // clears them all.
    bar.checkRadio(levels, 22);
    EXPECT_EQ(bar.checkedRadio(levels), 22);
    EXPECT_TRUE(bar.action(22)->isChecked());
    EXPECT_FALSE(bar.action(21)->isChecked());
    ASSERT_NE(bar.action(22)->actionGroup(), nullptr);
    EXPECT_TRUE(bar.action(22)->actionGroup()->isExclusive());
    bar.checkRadio(levels, 0);
    EXPECT_EQ(bar.checkedRadio(levels), 0);
    // Check marks, greying and texts by command number.
    bar.checkItem(10, true);
    bar.trigger(10);
    EXPECT_TRUE(bar.isChecked(10));
    bar.enableItem(20, false);
    bar.trigger(20);
    EXPECT_EQ(commands.size(), 3u);
    EXPECT_FALSE(bar.isEnabled(20));
    bar.setItemText(21, QStringLiteral("B again"));
    EXPECT_EQ(bar.itemText(21), QStringLiteral("B again"));
    bar.trigger(21);
    EXPECT_EQ(commands.back(), 21);
}

TEST(ParseLeadingInt, NumberAfterBlanksOrNothing) {
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12},
        {"  7px", true, 7},
        {"\t-3", true, -3},
        {"+4", true, 4},
        {"", false, 0},
        {"abc", false, 0},
        {" - 5", false, 0},
        {"99999999999", true, INT_MAX},
        {"-99999999999", true, INT_MIN},
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(parseLeadingInt(QString::fromLatin1(c.text), value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(FormatElapsed, PadsHoursWithSpaceAndMinutesSecondsWithZero) {
    const std::pair<unsigned, const char*> cases[] = {{0, " 0:00:00"},
                                                      {59, " 0:00:59"},
                                                      {3725, " 1:02:05"},
                                                      {360000, "100:00:00"},
                                                      {4294967295u, "1193046:28:15"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(formatElapsed(seconds), QString::fromLatin1(text)) << seconds;
    }
}

TEST(SpinControl, StepsWrapAndFollowTheBuddy) {
    QWidget parent;
    QLineEdit edit(&parent);
    SpinControl spin(&parent, /*wrap=*/true, /*arrowKeys=*/true);
    spin.setBuddy(&edit);
    spin.setRange(3, 10);
    spin.setPos(10);
    EXPECT_EQ(edit.text(), QStringLiteral("10"));
    spin.step(+1);
    EXPECT_EQ(edit.text(), QStringLiteral("3"));
    spin.step(-1);
    EXPECT_EQ(edit.text(), QStringLiteral("10"));
    // The buddy's typed number is where a step starts; arrow keys in the buddy step too.
    edit.setText(QStringLiteral("5"));
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), QStringLiteral("6"));
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), QStringLiteral("4"));
    // Without wrapping the ends hold.
    SpinControl held(&parent, /*wrap=*/false, /*arrowKeys=*/false);
    QLineEdit other(&parent);
    held.setBuddy(&other);
    held.setRange(3, 8);
    held.setPos(8);
    held.step(+1);
    EXPECT_EQ(other.text(), QStringLiteral("8"));
}

namespace {

// Every kind of box or dialog the program can open.
struct OpenCase {
    const char* what;
    std::function<void(QWidget* owner)> open;
};

}  // namespace

// An arrow held down is let go before any box or dialog opens, whoever asks for it (here the
// change of the buddy's text) and however it is answered: the responder answers without a
// release reaching the arrow, and the pointer then moves over it with the button down. One
// step, one box.
TEST(SpinControl, HeldArrowIsLetGoBeforeAnyBoxOrDialogOpens) {
    const DialogTemplate empty{QStringLiteral("Dialog"), 40, 20, 9, {}};
    const OpenCase cases[] = {
        {"message box",
         [](QWidget* owner) {
             messageBox(owner, QStringLiteral("Text"), QStringLiteral("Caption"), QMessageBox::Ok,
                        QMessageBox::Information);
         }},
        {"file dialog", [](QWidget* owner) { ModalHost::instance().openFile(owner, {}); }},
        {"colour dialog", [](QWidget* owner) { ModalHost::instance().chooseColor(owner); }},
        {"program dialog",
         [&empty](QWidget* owner) {
             DialogBase dialog(empty, owner);
             ModalHost::instance().runDialog(dialog);
         }},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        QLineEdit edit(&window);
        SpinControl spin(&window, /*wrap=*/true, /*arrowKeys=*/false);
        spin.setGeometry(100, 0, 18, 20);
        spin.setBuddy(&edit);
        spin.setRange(3, 8);
        spin.setPos(3);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        int opened = 0;
        ModalHost::instance().setResponder([&opened](const ModalRequest& request) {
            ++opened;
            ModalAnswer answer;
            if (request.kind == ModalRequest::Message) answer.button = QMessageBox::Ok;
            return answer;
        });
        QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&] { c.open(&window); });
        QToolButton* up = quickUpArrow(&spin);
        ASSERT_NE(up, nullptr);
        QTest::mousePress(up, Qt::LeftButton);
        runPasses();
        EXPECT_EQ(opened, 1);
        EXPECT_FALSE(up->isDown());
        moveWithButtonDown(up, up->rect().center());
        runPasses();
        QTest::mouseRelease(up, Qt::LeftButton);
        runPasses();
        EXPECT_EQ(edit.text(), QStringLiteral("4"));
        EXPECT_EQ(opened, 1);
        ModalHost::instance().setResponder({});
    }
}
