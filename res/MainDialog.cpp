// The main window's layout and its menu bar.
#include "platform/Version.h"
#include "res/Resources.h"

namespace res {

using platform::ControlKind;
using namespace platform;

const DialogTemplate& mainDialogTemplate() {
    static const DialogTemplate tpl{
        QString::fromLatin1(kTitleWithVersion),
        302,
        247,
        9,
        {
            {kNoId, ControlKind::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("res", "拼图区")), 7, 7,
             171, 233},
            {kNoId, ControlKind::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("res", "完成图预览")),
             187, 96, 108, 144},
            {IDC_BOARD, ControlKind::Placeholder, QString(), 12, 19, 163, 215,
             StWhiteRect | StHidden},
            {IDC_PREVIEW, ControlKind::Placeholder, QString(), 193, 106, 16, 15,
             StBorder | StHidden},
            {kNoId, ControlKind::GroupBox, QStringLiteral(QT_TRANSLATE_NOOP("res", "游戏信息")),
             187, 7, 108, 83},
            {IDC_STEPS, ControlKind::Static, QString(), 190, 19, 102, 13, StSunken | StCenterV},
            {IDC_TIME, ControlKind::Static, QString(), 190, 36, 102, 13, StSunken | StCenterV},
            {IDC_LEVEL, ControlKind::Static, QString(), 190, 53, 102, 13, StSunken | StCenterV},
            {IDC_STATUS, ControlKind::Static, QString(), 190, 70, 102, 13, StSunken | StCenterV},
        }};
    return tpl;
}

namespace {

MenuItemTemplate command(int id, const QString& text) {
    return {MenuItemTemplate::Command, id, text, {}};
}
MenuItemTemplate separator() { return {MenuItemTemplate::Separator, 0, QString(), {}}; }
MenuItemTemplate popup(const QString& text, std::vector<MenuItemTemplate> children) {
    return {MenuItemTemplate::Popup, 0, text, std::move(children)};
}

}  // namespace

const MenuTemplate& mainMenuTemplate() {
    static const MenuTemplate tpl{{
        popup(QStringLiteral("游戏(&G)"),
              {
                  command(ID_OPEN_PICTURE, QStringLiteral("选择图片(&O)")),
                  command(ID_RESHUFFLE, QStringLiteral("重新排列(&R)")),
                  separator(),
                  command(ID_CHECK_SOLVABLE, QStringLiteral("检查是否可完成(&C)")),
                  separator(),
                  command(ID_SOUND_SWITCH, QStringLiteral("游戏音效(&M)")),
                  command(ID_SHOW_NUMBERS, QStringLiteral("数字提示(&N)")),
                  separator(),
                  command(ID_APP_EXIT, QStringLiteral("退出游戏\tAlt+F4")),
              }),
        popup(QStringLiteral("设置(&S)"),
              {
                  popup(QStringLiteral("级别设置(&L)"),
                        {
                            command(ID_LEVEL_0, levelName(0) + QStringLiteral("(&0)")),
                            command(ID_LEVEL_1, levelName(1) + QStringLiteral("(&A)")),
                            command(ID_LEVEL_2, levelName(2) + QStringLiteral("(&B)")),
                            command(ID_LEVEL_3, levelName(3) + QStringLiteral("(&C)")),
                            separator(),
                            command(ID_LEVEL_CUSTOM, levelName(4) + QStringLiteral("(&U) ...")),
                        }),
                  separator(),
                  popup(QStringLiteral("数字提示颜色(&C)"),
                        {
                            command(ID_COLOR_RED, QStringLiteral("红色(&R)")),
                            command(ID_COLOR_GREEN, QStringLiteral("绿色(&G)")),
                            command(ID_COLOR_BLUE, QStringLiteral("蓝色(&B)")),
                            separator(),
                            command(ID_COLOR_CUSTOM, QStringLiteral("自定义颜色(&C)...")),
                        }),
                  command(ID_SOUND_FILES, QStringLiteral("游戏音效设置(&S)...")),
                  separator(),
                  command(ID_SOLVABLE_ONLY, QStringLiteral("屏蔽无解情况(&P)")),
                  separator(),
                  command(ID_RESET_SETTINGS, QStringLiteral("重置所有设置")),
              }),
        popup(QStringLiteral("帮助(&H)"),
              {
                  popup(QStringLiteral("联系作者(&C)"),
                        {
                            command(ID_CONTACT_WEB1, QStringLiteral("访问QQ空间(&Q)")),
                            command(ID_CONTACT_WEB2, QStringLiteral("访问Windows Live Space(&W)")),
                            separator(),
                            command(ID_CONTACT_MAIL, QStringLiteral("发送电子邮件(&E)")),
                        }),
                  separator(),
                  command(ID_APP_ABOUT, QStringLiteral("关于 Tessarin(&A)...")),
              }),
    }};
    return tpl;
}

}  // namespace res
