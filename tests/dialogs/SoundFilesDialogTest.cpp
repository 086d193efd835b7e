// The sound files dialog with real WAV files in a directory of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include "dialogs/SoundFilesDialog.h"
#include "platform/Files.h"
#include "platform/Sound.h"
#include "res/DialogTemplates.h"
#include "res/Resources.h"
#include "tests/support/ModalScript.h"

using namespace platform;

namespace {

// A short 16-bit mono PCM tone.
QByteArray MakeWav() {
    constexpr quint32 kRate = 22050;
    QByteArray samples;
    for (int i = 0; i < 2205; ++i) {
        const qint16 v = static_cast<qint16>((i % 50 < 25) ? 8000 : -8000);
        samples.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&le), 4);
    };
    auto u16 = [](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char*>(&le), 2);
    };
    QByteArray wav = "RIFF" + u32(36 + samples.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
                     u32(kRate) + u32(kRate * 2) + u16(2) + u16(16) + "data" + u32(samples.size()) +
                     samples;
    return wav;
}

// Records what is played and lets the real player decide whether it can start.
class RecordingPlayer : public SoundPlayer {
public:
    explicit RecordingPlayer(SoundPlayer& real) : m_real(real) {}
    bool play(const QString& path) override {
        played.push_back(path);
        return m_real.play(path);
    }
    std::vector<QString> played;

private:
    SoundPlayer& m_real;
};

class SoundFilesDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        setExecutableDirOverride(m_dir.path());
        m_exeDir = executableDir();
        QDir(m_dir.path()).mkpath(QStringLiteral("Sounds"));
        QDir(m_dir.path()).mkpath(QStringLiteral("More"));
        for (const QString& name :
             {QStringLiteral("Sounds/MOVE.wav"), QStringLiteral("Sounds/CLICK.wav"),
              QStringLiteral("Sounds/FINISH.wav"), QStringLiteral("More/a.wav"),
              QStringLiteral("More/b.wav")}) {
            Write(name, MakeWav());
        }
        Write(QStringLiteral("More/notes.wav"), "not a sound at all");
        setSoundPlayer(&m_player);
    }
    void TearDown() override {
        setSoundPlayer(nullptr);
        setExecutableDirOverride(QString());
    }

    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString Path(const QString& name) const { return m_exeDir + name; }
    // The shipped sounds, as the window found them at start.
    QString SoundsDir() const { return Path(QStringLiteral("Sounds/")); }

    // Runs a dialog on the three given paths; drive() plays the player.
    int Run(SoundFilesDialog& dlg, const std::function<void(SoundFilesDialog&)>& drive) {
        m_script.driver = [&](DialogBase&) { drive(dlg); };
        return ModalHost::instance().runDialog(dlg);
    }
    static void Type(SoundFilesDialog& dlg, int id, const QString& text) {
        dlg.edit(id)->setText(text);
    }
    // Exactly one message box so far, over the dialog, with an OK button only.
    void ExpectOneBox(const SoundFilesDialog& dlg, const QString& text, const QString& caption,
                      QMessageBox::Icon icon) {
        ASSERT_EQ(m_script.boxes().size(), 1u);
        const ModalRequest box = m_script.boxes()[0];
        EXPECT_EQ(box.message.text, text);
        EXPECT_EQ(box.message.caption, caption);
        EXPECT_EQ(box.message.icon, icon);
        EXPECT_EQ(box.message.buttons, QMessageBox::Ok);
        EXPECT_EQ(box.owner, &dlg);
    }

    QTemporaryDir m_dir;
    QString m_exeDir;
    RecordingPlayer m_player{soundPlayer()};  // soundPlayer() is still the real player here
    ModalScript m_script;
};

// One row of the dialog: its edit, PLAY and change buttons.
struct Row {
    int edit, play, change;
    QString settings::SoundFiles::*member;
};
const Row kRows[] = {
    {res::IDC_MOVE_SOUND, res::IDC_PLAY_MOVE, res::IDC_CHANGE_MOVE, &settings::SoundFiles::move},
    {res::IDC_CLICK_SOUND, res::IDC_PLAY_CLICK, res::IDC_CHANGE_CLICK,
     &settings::SoundFiles::click},
    {res::IDC_FINISH_SOUND, res::IDC_PLAY_FINISH, res::IDC_CHANGE_FINISH,
     &settings::SoundFiles::finish},
};

class SoundFilesDialogRow : public SoundFilesDialogTest, public ::testing::WithParamInterface<int> {
protected:
    const Row& row() const { return kRows[GetParam()]; }
    // The one box of a sound that cannot play, over the dialog.
    void ExpectCannotPlayBox(const SoundFilesDialog& dlg) {
        ExpectOneBox(dlg, QStringLiteral("无法播放当前指定的音效文件！"), QStringLiteral("错误"),
                     QMessageBox::Critical);
    }
    SoundFilesDialog MakeDialog() {
        return SoundFilesDialog(
            {Path(QStringLiteral("Sounds/MOVE.wav")), Path(QStringLiteral("Sounds/CLICK.wav")),
             Path(QStringLiteral("Sounds/FINISH.wav"))},
            SoundsDir());
    }
};

TEST_F(SoundFilesDialogTest, OpensWithThePathsAndThePlayBitmap) {
    SoundFilesDialog dlg(
        {QStringLiteral("/m.wav"), QStringLiteral("/c.wav"), QStringLiteral("/f.wav")},
        SoundsDir());
    Run(dlg, [&](SoundFilesDialog&) {
        EXPECT_EQ(dlg.controlText(res::IDC_MOVE_SOUND), QStringLiteral("/m.wav"));
        EXPECT_EQ(dlg.controlText(res::IDC_CLICK_SOUND), QStringLiteral("/c.wav"));
        EXPECT_EQ(dlg.controlText(res::IDC_FINISH_SOUND), QStringLiteral("/f.wav"));
        const bool haveBitmap = !res::loadBitmap(res::IDB_PLAY).isNull();
        for (const Row& r : kRows) {
            auto* play = qobject_cast<QPushButton*>(dlg.control(r.play));
            ASSERT_NE(play, nullptr);
            // Without the art the button keeps a readable text.
            EXPECT_EQ(play->icon().isNull(), !haveBitmap);
            EXPECT_EQ(play->text().isEmpty(), haveBitmap);
        }
    });
}

TEST_P(SoundFilesDialogRow, PlayPlaysWhatTheEditHolds) {
    SoundFilesDialog dlg = MakeDialog();
    const QString typed = Path(QStringLiteral("More/b.wav"));
    Run(dlg, [&](SoundFilesDialog&) {
        Type(dlg, row().edit, typed);
        dlg.clickButton(row().play);
    });
    EXPECT_EQ(m_player.played, std::vector<QString>{typed});
    EXPECT_EQ(dlg.sounds().*row().member, typed);
    EXPECT_TRUE(m_script.boxes().empty());
}

TEST_P(SoundFilesDialogRow, PlayThatCannotStartShowsTheErrorBox) {
    for (const QString& name :
         {QStringLiteral("More/missing.wav"), QStringLiteral("More/notes.wav"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        m_script.requests.clear();
        SoundFilesDialog dlg = MakeDialog();
        const QString typed = name.isEmpty() ? QString() : Path(name);
        Run(dlg, [&](SoundFilesDialog&) {
            Type(dlg, row().edit, typed);
            dlg.clickButton(row().play);
            EXPECT_FALSE(dlg.ended());
        });
        ExpectCannotPlayBox(dlg);
    }
}

// A machine without SDL2: a file that would play gets the same box.
TEST_P(SoundFilesDialogRow, PlayWithoutTheAudioLibraryShowsTheErrorBox) {
    WavPlayer withoutSdl({}, {}, "libSDL2-absent.so.0");
    RecordingPlayer player(withoutSdl);
    setSoundPlayer(&player);
    SoundFilesDialog dlg = MakeDialog();
    Run(dlg, [&](SoundFilesDialog&) {
        dlg.clickButton(row().play);
        EXPECT_FALSE(dlg.ended());
    });
    EXPECT_EQ(player.played, std::vector<QString>{dlg.sounds().*row().member});
    ExpectCannotPlayBox(dlg);
}

TEST_P(SoundFilesDialogRow, ChangeTakesTheChosenFileAndRewritesAllEdits) {
    SoundFilesDialog dlg = MakeDialog();
    const QString chosen = Path(QStringLiteral("More/a.wav"));
    m_script.fileAnswers.push_back(ModalScript::DialogAnswer(QDialog::Accepted, chosen));
    Run(dlg, [&](SoundFilesDialog&) {
        for (const Row& r : kRows) Type(dlg, r.edit, QStringLiteral("typed, never read"));
        dlg.clickButton(row().change);
        ASSERT_EQ(m_script.openFiles().size(), 1u);
        EXPECT_EQ(m_script.openFiles()[0].openFile.nameFilters,
                  QStringList{QStringLiteral("WAV声音文件(*.wav) (*.wav *.WAV)")});
        EXPECT_EQ(m_script.openFiles()[0].owner, &dlg);
        for (const Row& r : kRows) {
            const QString expected = &r == &row() ? chosen : dlg.sounds().*r.member;
            EXPECT_EQ(dlg.controlText(r.edit), expected);
            EXPECT_NE(expected, QStringLiteral("typed, never read"));
        }
        dlg.clickButton(kOkButton);
    });
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.sounds().*row().member, chosen);
}

INSTANTIATE_TEST_SUITE_P(MoveClickFinish, SoundFilesDialogRow, ::testing::Values(0, 1, 2));

TEST_F(SoundFilesDialogTest, CancelledChangeKeepsEverything) {
    SoundFilesDialog dlg({Path(QStringLiteral("Sounds/MOVE.wav")), QString(), QString()},
                         SoundsDir());
    Run(dlg, [&](SoundFilesDialog&) {
        Type(dlg, res::IDC_CLICK_SOUND, QStringLiteral("typed"));
        dlg.clickButton(res::IDC_CHANGE_MOVE);  // no answer queued: the player cancels
        EXPECT_EQ(dlg.controlText(res::IDC_CLICK_SOUND), QStringLiteral("typed"));
        EXPECT_EQ(dlg.sounds().move, Path(QStringLiteral("Sounds/MOVE.wav")));
    });
    EXPECT_EQ(m_script.openFiles().size(), 1u);
}

TEST_F(SoundFilesDialogTest, NextChangeOpensInTheFolderOfTheLastChoice) {
    SoundFilesDialog dlg{settings::SoundFiles{}, SoundsDir()};
    m_script.fileAnswers.push_back(
        ModalScript::DialogAnswer(QDialog::Accepted, Path(QStringLiteral("More/a.wav"))));
    m_script.fileAnswers.push_back(ModalScript::DialogAnswer(QDialog::Rejected));
    Run(dlg, [&](SoundFilesDialog&) {
        dlg.clickButton(res::IDC_CHANGE_MOVE);
        dlg.clickButton(res::IDC_CHANGE_FINISH);
    });
    ASSERT_EQ(m_script.openFiles().size(), 2u);
    EXPECT_EQ(QDir(m_script.openFiles()[1].openFile.initialDir),
              QDir(Path(QStringLiteral("More"))));
}

TEST_F(SoundFilesDialogTest, RestoreDefaultsThenOkGivesTheDefaultFiles) {
    SoundFilesDialog dlg({QStringLiteral("/gone/m.wav"), QString(), QStringLiteral("/gone/f.wav")},
                         SoundsDir());
    const int result = Run(dlg, [&](SoundFilesDialog&) {
        Type(dlg, res::IDC_CLICK_SOUND, QStringLiteral("typed"));
        dlg.clickButton(res::IDC_RESTORE_SOUNDS);
        EXPECT_EQ(dlg.controlText(res::IDC_MOVE_SOUND), Path(QStringLiteral("Sounds/MOVE.wav")));
        EXPECT_EQ(dlg.controlText(res::IDC_CLICK_SOUND), Path(QStringLiteral("Sounds/CLICK.wav")));
        EXPECT_EQ(dlg.controlText(res::IDC_FINISH_SOUND),
                  Path(QStringLiteral("Sounds/FINISH.wav")));
        ExpectOneBox(dlg, QStringLiteral("已恢复默认音效文件路径！"), QStringLiteral("提示"),
                     QMessageBox::NoIcon);
        dlg.clickButton(kOkButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(m_script.boxes().size(), 1u);
    EXPECT_EQ(dlg.sounds().move, m_exeDir + QStringLiteral("Sounds/MOVE.wav"));
    EXPECT_EQ(dlg.sounds().click, m_exeDir + QStringLiteral("Sounds/CLICK.wav"));
    EXPECT_EQ(dlg.sounds().finish, m_exeDir + QStringLiteral("Sounds/FINISH.wav"));
}

// The shipped sounds are where the window found them at start, not looked up again: a folder
// other than the one beside the executable is the one restored.
TEST_F(SoundFilesDialogTest, RestoreDefaultsTakesTheFolderItWasGiven) {
    const QString elsewhere = Path(QStringLiteral("More/"));
    SoundFilesDialog dlg(
        {QStringLiteral("/m.wav"), QStringLiteral("/c.wav"), QStringLiteral("/f.wav")}, elsewhere);
    Run(dlg, [&](SoundFilesDialog&) { dlg.clickButton(res::IDC_RESTORE_SOUNDS); });
    EXPECT_EQ(dlg.controlText(res::IDC_MOVE_SOUND), elsewhere + QStringLiteral("MOVE.wav"));
    EXPECT_EQ(dlg.controlText(res::IDC_CLICK_SOUND), elsewhere + QStringLiteral("CLICK.wav"));
    EXPECT_EQ(dlg.controlText(res::IDC_FINISH_SOUND), elsewhere + QStringLiteral("FINISH.wav"));
}

struct MissingCase {
    const char* move;
    const char* click;
    const char* finish;
    const char16_t* text;
    const char16_t* caption;
};
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << "move '" << c.move << "' click '" << c.click << "' finish '" << c.finish << "'";
}

class SoundFilesDialogMissing : public SoundFilesDialogTest,
                                public ::testing::WithParamInterface<MissingCase> {};

TEST_P(SoundFilesDialogMissing, OkReportsOnlyTheFirstMissingFileAndStaysOpen) {
    const MissingCase c = GetParam();
    auto path = [&](const char* name) {
        return *name ? Path(QString::fromLatin1(name)) : QString();
    };
    SoundFilesDialog dlg(
        {QStringLiteral("/x.wav"), QStringLiteral("/y.wav"), QStringLiteral("/z.wav")},
        SoundsDir());
    Run(dlg, [&](SoundFilesDialog&) {
        Type(dlg, res::IDC_MOVE_SOUND, path(c.move));
        Type(dlg, res::IDC_CLICK_SOUND, path(c.click));
        Type(dlg, res::IDC_FINISH_SOUND, path(c.finish));
        dlg.clickButton(kOkButton);
        EXPECT_FALSE(dlg.ended());
        EXPECT_EQ(dlg.controlText(res::IDC_CLICK_SOUND), path(c.click));
    });
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    ASSERT_EQ(m_script.boxes().size(), 1u);
    const ModalRequest box = m_script.boxes()[0];
    EXPECT_EQ(box.message.text, QString::fromUtf16(c.text));
    EXPECT_EQ(box.message.caption, QString::fromUtf16(c.caption));
    EXPECT_EQ(box.message.icon, QMessageBox::Critical);
    EXPECT_EQ(box.owner, &dlg);
    EXPECT_TRUE(m_player.played.empty());
}

constexpr const char16_t* kMoveText = u"您设置的移动音效文件不存在，请重新设置！";
constexpr const char16_t* kClickText = u"您设置的点击音效文件不存在，请重新设置！";
constexpr const char16_t* kFinishText = u"您设置的完成音效文件不存在，请重新设置！";

INSTANTIATE_TEST_SUITE_P(
    Order, SoundFilesDialogMissing,
    ::testing::Values(
        MissingCase{"More/no.wav", "More/no.wav", "More/a.wav", kMoveText, u"移动音效文件不存在"},
        MissingCase{"", "More/a.wav", "More/a.wav", kMoveText, u"移动音效文件不存在"},
        MissingCase{"More/a.wav", "More/no.wav", "More/no.wav", kClickText, u"点击音效文件不存在"},
        MissingCase{"More/a.wav", "More/b.wav", "", kFinishText, u"完成音效文件不存在"}));

TEST_F(SoundFilesDialogTest, OkAcceptsSoundsInADeepFolder) {
    // A game unpacked into a deep folder: its own sounds at paths of well over 260 characters.
    const QString deep = QString(200, u'd') + u'/' + QString(200, u'e') + u'/';
    ASSERT_TRUE(QDir(m_exeDir).mkpath(deep));
    const QString move = Path(deep + QStringLiteral("MOVE.wav"));
    const QString finish = Path(deep + QStringLiteral("FINISH.wav"));
    Write(deep + QStringLiteral("MOVE.wav"), MakeWav());
    Write(deep + QStringLiteral("FINISH.wav"), MakeWav());
    ASSERT_GT(move.size(), 400);
    SoundFilesDialog dlg({move, Path(QStringLiteral("Sounds/CLICK.wav")), finish}, SoundsDir());
    const int result = Run(dlg, [&](SoundFilesDialog&) { dlg.clickButton(kOkButton); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(m_script.boxes().empty());
    EXPECT_EQ(dlg.sounds().move, move);
    EXPECT_EQ(dlg.sounds().finish, finish);
}

TEST_F(SoundFilesDialogTest, CancelAfterChangesEndsWithCancelQuietly) {
    const QString move = Path(QStringLiteral("Sounds/MOVE.wav"));
    SoundFilesDialog dlg({move, move, move}, SoundsDir());
    m_script.fileAnswers.push_back(
        ModalScript::DialogAnswer(QDialog::Accepted, Path(QStringLiteral("More/a.wav"))));
    const int result = Run(dlg, [&](SoundFilesDialog&) {
        dlg.clickButton(res::IDC_CHANGE_CLICK);
        Type(dlg, res::IDC_FINISH_SOUND, QString());
        dlg.clickButton(kCancelButton);
        EXPECT_TRUE(dlg.ended());
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(m_script.boxes().empty());
}

}  // namespace
