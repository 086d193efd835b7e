// The solvability check command and the solvable-only switch.
#include "app/GameTexts.h"
#include "app/MainWindow.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "res/ResourceIds.h"

using namespace platform;

namespace {

QString parityWord(int total) {
    return total % 2 == 0 ? QStringLiteral("偶") : QStringLiteral("奇");
}

}  // namespace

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

void MainWindow::onCheckSolvable() {
    if (!m_session.hasBoard()) return;
    const game::ParityFigures figures = m_session.arrangement().parity();
    QString report = solvabilityReport(figures);
    if (figures.solvable) {
        report += QStringLiteral("\n当前拼图与目标拼图奇偶性相同，\n当前拼图 可以完成！");
        messageBox(this, report, QStringLiteral("当前拼图可以完成"), QMessageBox::Ok,
                   QMessageBox::Information);
        return;
    }
    report += QStringLiteral(
        "\n当前拼图与目标拼图奇偶性不同，\n当前拼图 无法完成！\n\n是否重新排列拼图？");
    if (messageBox(this, report, texts::kUnsolvableCaption, kYesNo, QMessageBox::Question,
                   QMessageBox::Yes) != QMessageBox::Yes) {
        return;
    }
    // One solvable deal, without turning the option on.
    dealAgain(true);
}

bool MainWindow::askToDealAgain() {
    return messageBox(this, texts::kDealAgainQuestion, texts::kUnsolvableCaption, kYesNo,
                      QMessageBox::Question, QMessageBox::Yes) == QMessageBox::Yes;
}

void MainWindow::setSolvableOnly(bool on) {
    m_settings.solvableOnly = on;
    menu().checkItem(res::ID_SOLVABLE_ONLY, on);
    menu().enableItem(res::ID_CHECK_SOLVABLE, !on);
}

void MainWindow::onSolvableOnly() {
    if (m_settings.solvableOnly) {
        setSolvableOnly(false);
        return;
    }
    setSolvableOnly(true);
    if (!m_session.hasBoard() || m_session.finished()) return;
    if (m_session.arrangement().parity().solvable) return;
    if (m_session.running() && !askToDealAgain()) return;
    dealAgain(true);
}
