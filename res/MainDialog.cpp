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
        popup(
            QStringLiteral(QT_TRANSLATE_NOOP("res", "游戏(&G)")),
            {
                command(ID_OPEN_PICTURE, QStringLiteral(QT_TRANSLATE_NOOP("res", "选择图片(&O)"))),
                command(ID_RESHUFFLE, QStringLiteral(QT_TRANSLATE_NOOP("res", "重新排列(&R)"))),
                separator(),
                command(ID_CHECK_SOLVABLE,
                        QStringLiteral(QT_TRANSLATE_NOOP("res", "检查是否可完成(&C)"))),
                separator(),
                command(ID_SOUND_SWITCH, QStringLiteral(QT_TRANSLATE_NOOP("res", "游戏音效(&M)"))),
                command(ID_SHOW_NUMBERS, QStringLiteral(QT_TRANSLATE_NOOP("res", "数字提示(&N)"))),
                separator(),
                command(ID_APP_EXIT, QStringLiteral(QT_TRANSLATE_NOOP("res", "退出游戏\tAlt+F4"))),
            }),
        popup(
            QStringLiteral(QT_TRANSLATE_NOOP("res", "设置(&S)")),
            {
                popup(QStringLiteral(QT_TRANSLATE_NOOP("res", "级别设置(&L)")),
                      {
                          command(ID_LEVEL_0, QStringLiteral(QT_TRANSLATE_NOOP("res", "入门(&0)"))),
                          command(ID_LEVEL_1, QStringLiteral(QT_TRANSLATE_NOOP("res", "初级(&A)"))),
                          command(ID_LEVEL_2, QStringLiteral(QT_TRANSLATE_NOOP("res", "中级(&B)"))),
                          command(ID_LEVEL_3, QStringLiteral(QT_TRANSLATE_NOOP("res", "高级(&C)"))),
                          separator(),
                          command(ID_LEVEL_CUSTOM,
                                  QStringLiteral(QT_TRANSLATE_NOOP("res", "自定义(&U) ..."))),
                      }),
                separator(),
                popup(
                    QStringLiteral(QT_TRANSLATE_NOOP("res", "数字提示颜色(&C)")),
                    {
                        command(ID_COLOR_RED, QStringLiteral(QT_TRANSLATE_NOOP("res", "红色(&R)"))),
                        command(ID_COLOR_GREEN,
                                QStringLiteral(QT_TRANSLATE_NOOP("res", "绿色(&G)"))),
                        command(ID_COLOR_BLUE,
                                QStringLiteral(QT_TRANSLATE_NOOP("res", "蓝色(&B)"))),
                        separator(),
                        command(ID_COLOR_CUSTOM,
                                QStringLiteral(QT_TRANSLATE_NOOP("res", "自定义颜色(&C)..."))),
                    }),
                command(ID_SOUND_FILES,
                        QStringLiteral(QT_TRANSLATE_NOOP("res", "游戏音效设置(&S)..."))),
                separator(),
                command(ID_SOLVABLE_ONLY,
                        QStringLiteral(QT_TRANSLATE_NOOP("res", "屏蔽无解情况(&P)"))),
                separator(),
                command(ID_RESET_SETTINGS,
                        QStringLiteral(QT_TRANSLATE_NOOP("res", "重置所有设置"))),
            }),
        popup(QStringLiteral(QT_TRANSLATE_NOOP("res", "帮助(&H)")),
              {
                  popup(QStringLiteral(QT_TRANSLATE_NOOP("res", "联系作者(&C)")),
                        {
                            command(ID_CONTACT_WEB1,
                                    QStringLiteral(QT_TRANSLATE_NOOP("res", "访问QQ空间(&Q)"))),
                            command(ID_CONTACT_WEB2, QStringLiteral(QT_TRANSLATE_NOOP(
                                                         "res", "访问Windows Live Space(&W)"))),
                            separator(),
                            command(ID_CONTACT_MAIL,
                                    QStringLiteral(QT_TRANSLATE_NOOP("res", "发送电子邮件(&E)"))),
                        }),
                  separator(),
                  command(ID_APP_ABOUT,
                          QStringLiteral(QT_TRANSLATE_NOOP("res", "关于 Tessarin(&A)..."))),
              }),
    }};
    return tpl;
}

}  // namespace res
