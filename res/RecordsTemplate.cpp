// The records box's template.
#include "res/DialogTemplates.h"

namespace res {

using namespace platform;

// The table is wide enough for every column at its widest (a custom 10 x 8, a time of hours,
// five-digit steps, each with the new record's mark) in a CJK font; a long list of custom sizes
// scrolls inside it. The last game's line takes two lines of that font.
const DialogTemplate& recordsTemplate() {
    static const DialogTemplate tpl{
        QStringLiteral(QT_TRANSLATE_NOOP("res", "最佳成绩")),
        330,
        202,
        9,
        {
            {IDC_RECORDS_TABLE, ControlKind::Placeholder, QString(), 7, 7, 316, 140, StBorder},
            {IDC_LAST_GAME, ControlKind::Static, QString(), 7, 151, 316, 26, StSunken | StCenterV},
            {IDC_RECORDS_FILE, ControlKind::Static, QString(), 7, 181, 196, 14, StCenterV},
            {IDC_CLEAR_RECORDS, ControlKind::PushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "清除记录")), 209, 181, 55, 14, StTabStop},
            {kOkButton, ControlKind::DefPushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "关闭")), 268, 181, 55, 14, StTabStop},
        }};
    return tpl;
}

}  // namespace res
