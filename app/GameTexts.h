#pragma once
// Texts of the main window and the game flow, in one place.
#include <QString>

namespace texts {

inline const QString kTimeNoPicture = QStringLiteral("时间:图片未载入");
inline const QString kStepsNoPicture = QStringLiteral("步数:图片未载入");
inline const QString kStatusChoosePicture = QStringLiteral("状态:请选择图片载入");
inline const QString kStatusRestored = QStringLiteral("状态:原图片已载入");
inline const QString kStatusLoaded = QStringLiteral("状态:图片已载入");
inline const QString kStatusReshuffled = QStringLiteral("状态:拼图已重新排列");
inline const QString kStatusRunning = QStringLiteral("状态:游戏进行中...");
inline const QString kStatusFinished = QStringLiteral("状态:恭喜！拼图已完成！");

inline QString stepsText(int steps) { return QStringLiteral("步数: %1 步").arg(steps); }
inline QString timeText(const QString& elapsed) { return QStringLiteral("时间:") + elapsed; }

inline const QString kReshuffleItem = QStringLiteral("重新排列(&R)");
inline const QString kPlayAgainItem = QStringLiteral("再玩一次(&R)");

inline const QString kResetQuestion = QStringLiteral(
    "重置所有设置将导致您当前的游戏设置全部恢复至默认状态！\n\t您确定要执行该操作吗？");
inline const QString kResetCaption = QStringLiteral("警告");
inline const QString kResetNotice = QStringLiteral("所有设置已重置！程序将自动重启！");
inline const QString kResetNoticeCaption = QStringLiteral("已重置所有设置");

inline const QString kQuitText = QStringLiteral("真的不玩了？");
inline const QString kQuitCaption = QStringLiteral("退出");

inline const QString kRunningCaption = QStringLiteral("游戏正在进行中");
inline const QString kLoadWhileRunning =
    QStringLiteral("游戏正在进行中，载入图片将导致游戏重新开始！\n\t您确定要载入图片吗？");
inline const QString kReshuffleWhileRunning =
    QStringLiteral("游戏正在进行中，重新排列拼图将导致游戏重新开始！\n\t您确定要重新排列吗？");
inline const QString kSizeNotice =
    QStringLiteral("载入的图片尺寸非240*320像素，图片将被拉伸或缩小！");
inline const QString kSizeNoticeCaption = QStringLiteral("提示：图片尺寸非标准");
inline const QString kCongratulations = QStringLiteral("恭喜！您完成了拼图！");
inline const QString kCongratulationsCaption = QStringLiteral("恭喜");

// The board's own menu.
inline const QString kBoardMenuName = QStringLiteral("拼图区菜单");
inline const QString kHintItem = QStringLiteral("提示(&H)");
inline const QString kAutoCompleteItem = QStringLiteral("自动完成(&A)");
inline const QString kUndoItem = QStringLiteral("撤销(&U)");
inline const QString kRedoItem = QStringLiteral("重做(&R)");
inline const QString kSlideAnimationItem = QStringLiteral("滑动动画(&S)");
inline const QString kRecordsItem = QStringLiteral("最佳成绩(&B)...");
// On a board that cannot be completed the helpers stay enabled and say why they cannot help.
inline const QString kCannotHelpTip = QStringLiteral("当前拼图无法完成，选择后可重新排列");

// What the unsolvable board's box asks, and its caption.
inline const QString kDealAgainQuestion = QStringLiteral("当前拼图无法完成！\n是否重新排列？");
inline const QString kUnsolvableCaption = QStringLiteral("当前拼图无法完成");

}  // namespace texts
