// The About box and contact links from the Help menu, and the toolkit's Chinese texts.
#include <QTranslator>

#include "app/Application.h"
#include "dialogs/AboutDialog.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "tests/support/AppFixture.h"

using namespace platform;

namespace {

class AboutAndContacts : public AppFixture {};

}  // namespace

TEST_F(AboutAndContacts, AboutShowsTheRunNumberFromTheSettings) {
    // A damaged count below zero counts as no earlier run.
    const std::pair<QByteArray, QString> cases[] = {
        {"[Basic]\nRunTimes=4\n", QStringLiteral(" 游戏已运行 5 次")},
        {"[Basic]\nRunTimes=-3\n", QStringLiteral(" 游戏已运行 1 次")},
    };
    for (const auto& [ini, text] : cases) {
        WriteIni(ini);
        StartWindow();
        QString shown;
        for (int i = 0; i < 2; ++i) {
            m_responder.push([&](const ModalRequest& r) {
                EXPECT_NE(dynamic_cast<AboutDialog*>(r.dialog), nullptr);
                shown = r.dialog->controlText(res::IDC_RUN_COUNT);
                return ModalScript::DialogAnswer(QDialog::Accepted);
            });
            Command(res::ID_APP_ABOUT);
            EXPECT_EQ(shown, text);
        }
    }
}

TEST_F(AboutAndContacts, ContactCommandsOpenTheirAddresses) {
    StartWindow();
    Command(res::ID_CONTACT_WEB1);
    Command(res::ID_CONTACT_WEB2);
    Command(res::ID_CONTACT_MAIL);
    ASSERT_EQ(m_process.opened.size(), 3u);
    EXPECT_TRUE(m_process.opened[0].startsWith(QStringLiteral("https://example.org/")));
    EXPECT_TRUE(m_process.opened[1].startsWith(QStringLiteral("https://example.org/")));
    EXPECT_NE(m_process.opened[0], m_process.opened[1]);
    EXPECT_TRUE(m_process.opened[2].startsWith(QStringLiteral("mailto:")));
    EXPECT_TRUE(m_process.opened[2].endsWith(QStringLiteral("@example.org")));
}

TEST(ToolkitLanguage, StandardButtonsSpeakChinese) {
    QTranslator translator;
    ASSERT_TRUE(installToolkitTranslation(translator));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(QLocale::c());
}
