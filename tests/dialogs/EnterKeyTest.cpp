// Enter in the program's dialogs: it presses the button that has the focus, and the default
// button when the focus is in an edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "dialogs/AboutDialog.h"
#include "dialogs/CustomLevelDialog.h"
#include "dialogs/RecordsDialog.h"
#include "dialogs/SoundFilesDialog.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "res/DialogTemplates.h"
#include "tests/support/ModalScript.h"

using namespace platform;

namespace {

// Takes every sound as started, and remembers which.
class PlayedSounds : public SoundPlayer {
public:
    bool play(const QString& path) override {
        names.append(QFileInfo(path).fileName());
        return true;
    }
    QStringList names;
};

enum class Which { CustomLevel, SoundFiles, Records, About };

struct EnterCase {
    Which dialog;
    int focused;
    std::string outcome;
};

TEST(EnterKey, PressesTheFocusedButtonElseTheDefaultOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setExecutableDirOverride(dir.path());
    settings::SoundFiles sounds;
    for (auto [member, name] : {std::pair{&settings::SoundFiles::move, "MOVE.wav"},
                                {&settings::SoundFiles::click, "CLICK.wav"},
                                {&settings::SoundFiles::finish, "FINISH.wav"}}) {
        sounds.*member = dir.filePath(QLatin1String(name));
        QFile file(sounds.*member);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    PlayedSounds played;
    setSoundPlayer(&played);
    settings::RecordsStore records(dir.filePath(QStringLiteral("Records.ini")));
    records.add({game::RecordKey::preset(0), 30, 30, false, std::nullopt, settings::today()});

    const EnterCase cases[] = {
        {Which::CustomLevel, kOkButton, "accepted"},
        {Which::CustomLevel, kCancelButton, "cancelled"},
        {Which::CustomLevel, res::IDC_ROWS_EDIT, "accepted"},
        {Which::CustomLevel, res::IDC_COLUMNS_EDIT, "accepted"},
        {Which::SoundFiles, kOkButton, "accepted"},
        {Which::SoundFiles, kCancelButton, "cancelled"},
        {Which::SoundFiles, res::IDC_PLAY_MOVE, "played MOVE.wav"},
        {Which::SoundFiles, res::IDC_PLAY_CLICK, "played CLICK.wav"},
        {Which::SoundFiles, res::IDC_PLAY_FINISH, "played FINISH.wav"},
        {Which::SoundFiles, res::IDC_CHANGE_FINISH, "file dialog"},
        {Which::SoundFiles, res::IDC_RESTORE_SOUNDS, "box 已恢复默认音效文件路径！"},
        {Which::SoundFiles, res::IDC_CLICK_SOUND, "accepted"},
        {Which::Records, kOkButton, "accepted"},
        {Which::Records, res::IDC_CLEAR_RECORDS,
         "box 清除记录将删除所有级别的最佳成绩，且无法恢复！\n\t您确定要清除记录吗？"},
        {Which::About, kOkButton, "accepted"},
    };
    for (const EnterCase& c : cases) {
        std::unique_ptr<DialogBase> dlg;
        switch (c.dialog) {
            case Which::CustomLevel:
                dlg = std::make_unique<CustomLevelDialog>();
                break;
            case Which::SoundFiles:
                dlg = std::make_unique<SoundFilesDialog>(sounds, dir.path() + u'/');
                break;
            case Which::Records:
                dlg = std::make_unique<RecordsDialog>(records, std::nullopt);
                break;
            case Which::About:
                dlg = std::make_unique<AboutDialog>(3);
                break;
        }
        SCOPED_TRACE(dlg->windowTitle().toStdString() + ", focus on " +
                     dlg->control(c.focused)->metaObject()->className() + " " +
                     dlg->controlText(c.focused).toStdString());
        ModalScript script;
        played.names.clear();
        std::string outcome = "nothing";
        script.driver = [&](DialogBase& shown) {
            shown.activateWindow();
            QCoreApplication::processEvents();
            QWidget* target = shown.control(c.focused);
            target->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), target);
            QTest::keyClick(target, Qt::Key_Return);
            if (shown.ended()) {
                outcome = shown.result() == QDialog::Accepted ? "accepted" : "cancelled";
            } else if (!played.names.isEmpty()) {
                outcome = "played " + played.names.join(u',').toStdString();
            } else if (!script.openFiles().empty()) {
                outcome = "file dialog";
            } else if (!script.messages().empty()) {
                outcome = "box " + script.messages().front().text.toStdString();
            }
        };
        ModalHost::instance().runDialog(*dlg);
        EXPECT_EQ(outcome, c.outcome);
    }
    setSoundPlayer(nullptr);
    setExecutableDirOverride(QString());
}

}  // namespace
