// The solvability check command and the solvable-only switch.
#include "app/GameController.h"
#include "app/GameQuestions.h"
#include "app/GameTexts.h"
#include "app/OptionCommands.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "res/ResourceIds.h"

using namespace platform;

namespace {

QString parityWord(int total) {
    return total % 2 == 0 ? QStringLiteral("偶") : QStringLiteral("奇");
}

// The parity report shown by the check command.
QString solvabilityReport(const game::ParityFigures& figures) {
    return QStringLiteral(
               "当前拼图\n------------\n逆序数\t\t%1\n空块所处行数\t%2\n空块所处列数\t%3\n"
               "逆序和总计\t%4\n图形奇偶性\t%5\n\n目标拼图\n------------\n逆序和总计\t%6\n"
               "图形奇偶性\t%7\n")
        .arg(figures.inversions)
        .arg(figures.blankRow)
        .arg(figures.blankColumn)
        .arg(figures.currentTotal)
        .arg(parityWord(figures.currentTotal))
        .arg(figures.targetTotal)
        .arg(parityWord(figures.targetTotal));
}

}  // namespace

void OptionCommands::checkSolvable() {
    const game::GameSession& session = m_game.session();
    if (!session.hasBoard()) return;
    const game::ParityFigures figures = session.arrangement().parity();
    QString report = solvabilityReport(figures);
    if (figures.solvable) {
        report += QStringLiteral("\n当前拼图与目标拼图奇偶性相同，\n当前拼图 可以完成！");
        messageBox(m_window, report, QStringLiteral("当前拼图可以完成"), QMessageBox::Ok,
                   QMessageBox::Information);
        return;
    }
    report += QStringLiteral(
        "\n当前拼图与目标拼图奇偶性不同，\n当前拼图 无法完成！\n\n是否重新排列拼图？");
    if (messageBox(m_window, report, texts::kUnsolvableCaption, kYesNo, QMessageBox::Question,
                   QMessageBox::Yes) != QMessageBox::Yes) {
        return;
    }
    // One solvable deal, without turning the option on.
    m_game.reshuffle(true);
}

void OptionCommands::showSolvableOnly(bool on) {
    m_menu.checkItem(res::ID_SOLVABLE_ONLY, on);
    m_menu.enableItem(res::ID_CHECK_SOLVABLE, !on);
}

void OptionCommands::toggleSolvableOnly() {
    if (m_game.settings().solvableOnly) {
        m_game.setSolvableOnly(false);
        return;
    }
    m_game.setSolvableOnly(true);
    const game::GameSession& session = m_game.session();
    if (!session.hasBoard() || session.finished()) return;
    if (session.arrangement().parity().solvable) return;
    if (session.running() && !askToDealAgain(m_window)) return;
    m_game.reshuffle(true);
}
