// The solvability check command and the solvable-only switch.
#include "app/CTessarinDlg.h"
#include "platform/Menu.h"
#include "platform/ModalHost.h"
#include "res/ResourceIds.h"

using namespace platform;

namespace {

QString ParityWord(int total) {
    return total % 2 == 0 ? QStringLiteral("偶") : QStringLiteral("奇");
}

const QString kUnsolvableCaption = QStringLiteral("当前拼图无法完成");

}  // namespace

QString SolvabilityReport(const ParityInfo& info) {
    return QStringLiteral(
               "当前拼图\n------------\n逆序数\t\t%1\n空块所处行数\t%2\n空块所处列数\t%3\n"
               "逆序和总计\t%4\n图形奇偶性\t%5\n\n目标拼图\n------------\n逆序和总计\t%6\n"
               "图形奇偶性\t%7\n")
        .arg(info.inversions)
        .arg(info.blankRow)
        .arg(info.blankColumn)
        .arg(info.currentTotal)
        .arg(ParityWord(info.currentTotal))
        .arg(info.targetTotal)
        .arg(ParityWord(info.targetTotal));
}

void CTessarinDlg::OnCheckSolvable() {
    if (!m_flags.BoardReady) return;
    ParityInfo info;
    const bool solvable = m_pic.CheckSolvable(&info);
    QString report = SolvabilityReport(info);
    if (solvable) {
        report += QStringLiteral("\n当前拼图与目标拼图奇偶性相同，\n当前拼图 可以完成！");
        MessageBox(this, report, QStringLiteral("当前拼图可以完成"), MsgButtons::Ok,
                   MsgIcon::Information);
        return;
    }
    report += QStringLiteral(
        "\n当前拼图与目标拼图奇偶性不同，\n当前拼图 无法完成！\n\n是否重新排列拼图？");
    if (MessageBox(this, report, kUnsolvableCaption, MsgButtons::YesNo, MsgIcon::Question, IdYes) !=
        IdYes) {
        return;
    }
    // One solvable deal, without turning the option on.
    m_flags.GameRunning = false;
    m_checkAchievable = true;
    Reshuffle();
    m_checkAchievable = false;
}

void CTessarinDlg::OnSolvableOnly() {
    if (m_checkAchievable) {
        m_checkAchievable = false;
        menu().checkItem(res::ID_SOLVABLE_ONLY, false);
        menu().enableItem(res::ID_CHECK_SOLVABLE, true);
        return;
    }
    m_checkAchievable = true;
    menu().checkItem(res::ID_SOLVABLE_ONLY, true);
    menu().enableItem(res::ID_CHECK_SOLVABLE, false);
    if (!m_flags.BoardReady || m_flags.GameFinished) return;
    if (m_pic.CheckSolvable(nullptr)) return;
    if (m_flags.GameRunning &&
        MessageBox(this, QStringLiteral("当前拼图无法完成！\n是否重新排列？"), kUnsolvableCaption,
                   MsgButtons::YesNo, MsgIcon::Question, IdYes) != IdYes) {
        return;
    }
    m_flags.GameRunning = false;
    Reshuffle();
}
