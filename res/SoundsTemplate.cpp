// The sound files dialog's template.
#include "res/DialogTemplates.h"

namespace res {

using namespace platform;

const DialogTemplate& soundsTemplate() {
    constexpr unsigned kEdit = StBorder | StAutoHScroll | StTabStop;
    static const DialogTemplate tpl{
        QStringLiteral(QT_TRANSLATE_NOOP("res", "设置音效文件")),
        220,
        114,
        8,
        {
            {kOkButton, ControlKind::DefPushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "确定")), 163, 7, 50, 14, StTabStop},
            {kCancelButton, ControlKind::PushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "取消")), 163, 24, 50, 14, StTabStop},
            {IDC_RESTORE_SOUNDS, ControlKind::PushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "恢复默认值")), 163, 41, 50, 14, StTabStop},
            {kNoId, ControlKind::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("res", "移动音效")), 7,
             7, 150, 29},
            {IDC_MOVE_SOUND, ControlKind::Edit, QString(), 12, 18, 103, 13, kEdit},
            {IDC_PLAY_MOVE, ControlKind::PushButton, QStringLiteral("PLAY"), 115, 18, 15, 13,
             StTabStop},
            {IDC_CHANGE_MOVE, ControlKind::PushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "更改")), 132, 18, 21, 13, StTabStop},
            {kNoId, ControlKind::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("res", "点击音效")), 7,
             42, 150, 29},
            {IDC_CLICK_SOUND, ControlKind::Edit, QString(), 12, 53, 103, 13, kEdit},
            {IDC_PLAY_CLICK, ControlKind::PushButton, QStringLiteral("PLAY"), 115, 53, 15, 13,
             StTabStop},
            {IDC_CHANGE_CLICK, ControlKind::PushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "更改")), 132, 53, 21, 13, StTabStop},
            {kNoId, ControlKind::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("res", "完成音效")), 7,
             78, 150, 29},
            {IDC_FINISH_SOUND, ControlKind::Edit, QString(), 12, 89, 103, 13, kEdit},
            {IDC_PLAY_FINISH, ControlKind::PushButton, QStringLiteral("PLAY"), 115, 89, 15, 13,
             StTabStop},
            {IDC_CHANGE_FINISH, ControlKind::PushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "更改")), 132, 89, 21, 13, StTabStop},
        }};
    return tpl;
}

}  // namespace res
