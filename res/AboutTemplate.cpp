// The About box's template.
#include "platform/Version.h"
#include "res/DialogTemplates.h"

namespace res {

using namespace platform;

const DialogTemplate& aboutTemplate() {
    static const DialogTemplate tpl{
        QStringLiteral(QT_TRANSLATE_NOOP("res", "关于 Tessarin")),
        250,
        85,
        9,
        {
            {IDC_ABOUT_ICON, ControlKind::Icon, QString(), 8, 26, 20, 20},
            {kNoId, ControlKind::Static, QString::fromLatin1(kTitleWithVersion), 40, 9, 135, 10,
             StCenterV},
            {kOkButton, ControlKind::DefPushButton,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "确定")), 193, 7, 50, 16, StTabStop},
            {IDC_RUN_COUNT, ControlKind::Static, QString(), 162, 60, 81, 18, StBorder | StCenterV},
            // A few words about the game, one per line. Each line is two units taller than the
            // 8 units made for a 12-pixel font, centred on the same place, so that the taller
            // line height of the fonts here does not cut off the bottom of the characters.
            {kNoId, ControlKind::Static,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "滑块拼图：把打乱的图片拼回原样。")), 40, 24,
             129, 10, StCenterV},
            {kNoId, ControlKind::Static,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "点击或用方向键把图块移入空格。")), 40, 34,
             129, 10, StCenterV},
            {kNoId, ControlKind::Static,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "菜单可设置级别、数字提示和音效。")), 40, 44,
             129, 10, StCenterV},
            {kNoId, ControlKind::Static,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "设置存于程序旁的 Puzzle.ini。")), 40, 54, 129,
             10, StCenterV},
            {kNoId, ControlKind::Static,
             QStringLiteral(QT_TRANSLATE_NOOP("res", "图片和音效都可以自行更换。")), 40, 69, 119,
             10, StCenterV},
        }};
    return tpl;
}

}  // namespace res
