#pragma once
// Texts of the program's own dialogs, in one place: the records box, the sound files dialog, the
// custom level dialog and the About box (the controls' own texts are in their templates). Each
// is read through the translator when it is asked for, in the context "dialogs".
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "game/RecordBook.h"

namespace texts {

// The records box.
inline QString recordsCaption() { return QCoreApplication::translate("dialogs", "最佳成绩"); }
inline QStringList recordsColumns() {
    return {QCoreApplication::translate("dialogs", "级别"),
            QCoreApplication::translate("dialogs", "最短用时"),
            QCoreApplication::translate("dialogs", "日期"),
            QCoreApplication::translate("dialogs", "最少步数"),
            QCoreApplication::translate("dialogs", "日期"),
            QCoreApplication::translate("dialogs", "完成局数")};
}
inline QString noRecords() {
    return QCoreApplication::translate(
        "dialogs", "还没有成绩记录。\n不用提示和自动完成拼好一局，就会记下用时和步数。");
}
inline QString noLastGame() {
    return QCoreApplication::translate("dialogs", "上一局：本次还没有拼好的图。");
}
inline QString helpedGame() {
    return QCoreApplication::translate("dialogs", "用了提示或自动完成，不计入成绩。");
}
// Marks the new records in the table and in the last game's line.
inline const QString kNewMark = QStringLiteral("★ ");

inline QString clearRecordsQuestion() {
    return QCoreApplication::translate(
        "dialogs", "清除记录将删除所有级别的最佳成绩，且无法恢复！\n\t您确定要清除记录吗？");
}
inline QString clearRecordsCaption() { return QCoreApplication::translate("dialogs", "警告"); }
inline QString clearRecordsFailed() {
    return QCoreApplication::translate("dialogs", "无法删除成绩记录文件，记录未清除！");
}
inline QString clearRecordsFailedCaption() {
    return QCoreApplication::translate("dialogs", "错误");
}

// "入门 3×3" for a preset, "自定义 5×7" for a custom size: rows × columns.
QString recordLevelName(const game::RecordKey& key);
QString recordTime(int seconds);
QString recordSteps(int steps);
QString recordDate(const game::Date& date);
// The game finished last: its level, time and steps beside its par, then what it set or why it
// counted for nothing.
QString lastGameText(const game::FinishedGame& game, const game::RecordOutcome& outcome);
// Where the records are kept, or that they cannot be.
QString recordsFileText(const QString& path, bool saving);

// The sound files dialog.
inline QString playFailed() {
    return QCoreApplication::translate("dialogs", "无法播放当前指定的音效文件！");
}
inline QString playFailedCaption() { return QCoreApplication::translate("dialogs", "错误"); }
inline QString soundsRestored() {
    return QCoreApplication::translate("dialogs", "已恢复默认音效文件路径！");
}
inline QString soundsRestoredCaption() { return QCoreApplication::translate("dialogs", "提示"); }
inline QString wavFilter() { return QCoreApplication::translate("dialogs", "WAV声音文件(*.wav)"); }
inline QString moveSoundMissing() {
    return QCoreApplication::translate("dialogs", "您设置的移动音效文件不存在，请重新设置！");
}
inline QString moveSoundMissingCaption() {
    return QCoreApplication::translate("dialogs", "移动音效文件不存在");
}
inline QString clickSoundMissing() {
    return QCoreApplication::translate("dialogs", "您设置的点击音效文件不存在，请重新设置！");
}
inline QString clickSoundMissingCaption() {
    return QCoreApplication::translate("dialogs", "点击音效文件不存在");
}
inline QString finishSoundMissing() {
    return QCoreApplication::translate("dialogs", "您设置的完成音效文件不存在，请重新设置！");
}
inline QString finishSoundMissingCaption() {
    return QCoreApplication::translate("dialogs", "完成音效文件不存在");
}

// The custom level dialog: its tall, narrow buttons take one character per line.
inline QString narrowOk() { return QCoreApplication::translate("dialogs", "确\n定"); }
inline QString narrowCancel() { return QCoreApplication::translate("dialogs", "取\n消"); }
inline QString rowHeightText() { return QCoreApplication::translate("dialogs", "行宽: %1px"); }
inline QString columnWidthText() { return QCoreApplication::translate("dialogs", "列宽: %1px"); }

// Its warnings for a count it cannot take, in English as the dialog has always given them.
inline QString notANumber() {
    return QCoreApplication::translate("dialogs", "Please enter an integer.");
}
inline QString outOfRange() {
    return QCoreApplication::translate("dialogs", "Please enter an integer between %1 and %2.");
}

// The About box.
inline QString runCountText(int runs) {
    return QCoreApplication::translate("dialogs", " 游戏已运行 %1 次").arg(runs);
}

}  // namespace texts
