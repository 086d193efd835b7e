#pragma once
// Texts of the records box, in one place.
#include <QString>
#include <QStringList>

#include "game/RecordBook.h"

namespace texts {

inline const QString kRecordsCaption = QStringLiteral("最佳成绩");
inline const QStringList kRecordsColumns = {QStringLiteral("级别"), QStringLiteral("最短用时"),
                                            QStringLiteral("日期"), QStringLiteral("最少步数"),
                                            QStringLiteral("日期"), QStringLiteral("完成局数")};
inline const QString kNoRecords =
    QStringLiteral("还没有成绩记录。\n不用提示和自动完成拼好一局，就会记下用时和步数。");
inline const QString kNoLastGame = QStringLiteral("上一局：本次还没有拼好的图。");
inline const QString kHelpedGame = QStringLiteral("用了提示或自动完成，不计入成绩。");
// Marks the new records in the table and in the last game's line.
inline const QString kNewMark = QStringLiteral("★ ");

inline const QString kClearRecordsQuestion =
    QStringLiteral("清除记录将删除所有级别的最佳成绩，且无法恢复！\n\t您确定要清除记录吗？");
inline const QString kClearRecordsCaption = QStringLiteral("警告");
inline const QString kClearRecordsFailed = QStringLiteral("无法删除成绩记录文件，记录未清除！");
inline const QString kClearRecordsFailedCaption = QStringLiteral("错误");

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

}  // namespace texts
