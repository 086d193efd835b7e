// Menus built from a template with marks the program sets, leading-integer parsing, the clock's
// time format, and the up-down control, held down while boxes open.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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

TEST(Menus, MarksFollowTheProgramNotTheClick) {
    QMenuBar bar;
    buildMenus(bar, SampleMenu());
    std::vector<int> commands;
    for (int id : {10, 20, 21, 22}) {
        QAction* a = commandAction(bar, id);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->data().toInt(), id);
        QObject::connect(a, &QAction::triggered, [&commands, id] { commands.push_back(id); });
    }
    EXPECT_EQ(commandAction(bar, 99), nullptr);
    EXPECT_EQ(commandAction(bar, 21)->text(), QStringLiteral("B"));
    QAction* const levels[] = {commandAction(bar, 20), commandAction(bar, 21),
                               commandAction(bar, 22)};
    auto* group = new QActionGroup(&bar);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* a : levels) a->setActionGroup(group);
    const auto marked = [&levels] {
        int count = 0, index = -1;
        for (int i = 0; i < 3; ++i) {
            if (levels[i]->isChecked()) ++count, index = i;
        }
        return count == 1 ? index : -count;
    };
    setMark(levels[1], true);
    EXPECT_EQ(marked(), 1);
    // An unmarked item has no check box at all.
    EXPECT_FALSE(levels[0]->isCheckable());
    EXPECT_FALSE(commandAction(bar, 10)->isCheckable());
    // Choosing another item does not move the mark by itself, nor does a toggle check itself,
    // nor does choosing the marked item clear its mark.
    levels[2]->trigger();
    commandAction(bar, 10)->trigger();
    levels[1]->trigger();
    EXPECT_EQ(commands, (std::vector<int>{22, 10, 21}));
    EXPECT_EQ(marked(), 1);
    EXPECT_FALSE(commandAction(bar, 10)->isChecked());
    // A marked toggle chosen keeps its mark until the program changes it.
    setMark(commandAction(bar, 10), true);
    commandAction(bar, 10)->trigger();
    EXPECT_TRUE(commandAction(bar, 10)->isChecked());
    setMark(commandAction(bar, 10), false);
    EXPECT_FALSE(commandAction(bar, 10)->isChecked());
    EXPECT_FALSE(commandAction(bar, 10)->isCheckable());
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
