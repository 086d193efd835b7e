// The custom level dialog's template.
#include "res/DialogTemplates.h"

namespace res {

using namespace platform;

// The range labels and the three information labels are a few units wider than a compact
// dialog font needs, so that "行(3~10)" and "行宽: 106px" stay whole in wider fonts too.
const DialogTemplate& customLevelTemplate() {
    constexpr unsigned kEdit = StBorder | StDigits | StAutoHScroll | StTabStop;
    constexpr unsigned kSpin = StArrowKeys | StWrap;
    static const DialogTemplate tpl{
        QStringLiteral(QT_TRANSLATE_NOOP("res", "设置自定义级别")),
        187,
        72,
        8,
        {
            {kOkButton, ControlKind::DefPushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "确定")), 162, 7, 18, 29, StTabStop},
            {IDC_ROWS_EDIT, ControlKind::Edit, QString(), 12, 17, 48, 13, kEdit},
            {kNoId, ControlKind::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("res", "设置行数")), 7,
             7, 100, 28},
            {IDC_ROWS_SPIN, ControlKind::Spin, QString(), 60, 17, 12, 13, kSpin},
            {kNoId, ControlKind::Static, QStringLiteral(QT_TRANSLATE_NOOP("res", "行(3~10)")), 73,
             17, 34, 13, StCenterV},
            {IDC_COLUMNS_EDIT, ControlKind::Edit, QString(), 12, 47, 48, 13, kEdit},
            {kNoId, ControlKind::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("res", "设置列数")), 7,
             37, 100, 28},
            {IDC_COLUMNS_SPIN, ControlKind::Spin, QString(), 60, 47, 12, 13, kSpin},
            {kNoId, ControlKind::Static, QStringLiteral(QT_TRANSLATE_NOOP("res", "列(3~8)")), 73,
             47, 34, 13, StCenterV},
            {kCancelButton, ControlKind::PushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "取消")), 162, 36, 18, 29, StTabStop},
            {kNoId, ControlKind::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("res", "当前信息")),
             110, 7, 50, 58},
            {IDC_ROW_HEIGHT, ControlKind::Static, QStringLiteral(QT_TRANSLATE_NOOP("res", "行宽:")),
             114, 17, 44, 13, StSunken | StCenterV},
            {IDC_COLUMN_WIDTH, ControlKind::Static,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "列宽:")), 114, 47, 44, 13,
             StSunken | StCenterV},
            {IDC_LEVEL_NAME, ControlKind::Static, QString(), 114, 32, 44, 13, StCenterV},
        }};
    return tpl;
}

}  // namespace res
