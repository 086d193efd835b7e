// WAV playback on SDL's dummy audio driver, with WAV files made here.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QtEndian>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>

#include "platform/Sound.h"
#include "tests/platform/TempFiles.h"
#include "tests/platform/WavFixtures.h"

using namespace platform;
using platform_test::MakeWav;
using platform_test::WavFormat;
using platform_test::WriteBytes;

namespace {

// What one second of sound takes in the player's queue (44.1 kHz, 16-bit stereo).
constexpr double kQueuedBytesPerSecond = 44100.0 * 4;

class SoundTest : public platform_test::TempDirTest {};

TEST_F(SoundTest, ValidWavsOfEveryFormatStart) {
    const WavFormat formats[] = {{1, 1, 8000, 8},
                                 {1, 2, 44100, 16},
                                 {1, 1, 22050, 16},
                                 {3, 2, 48000, 32},
                                 {1, 6, 11025, 16}};
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("声音")));
    int n = 0;
    for (const WavFormat& f : formats) {
        const QString file = path(QStringLiteral("声音/效果 %1.wav").arg(n++));
        WriteBytes(file, MakeWav(f, 0.2));
        EXPECT_TRUE(soundPlayer().play(file))
            << "format " << f.tag << ", " << f.channels << " channels, " << f.rate << " Hz, "
            << f.bits << " bits";
        // Converted to the queue's format: never more than this sound at 44.1 kHz stereo.
        EXPECT_LE(soundQueuedBytesForTesting(), 0.2 * kQueuedBytesPerSecond + 64);
    }
}

TEST_F(SoundTest, FilesThatAreNotPlayableWavsAnswerFalse) {
    const QByteArray good = MakeWav({1, 1, 8000, 16}, 0.5);
    QByteArray lyingSize = good;
    lyingSize.chop(100);  // the data chunk promises more than the file holds
    QByteArray badFormat = good;
    badFormat[20] = 0x55;  // an unknown encoding tag

    WriteBytes(path("empty.wav"), QByteArray());
    WriteBytes(path("text.wav"), "This is not a sound, just some words.\n");
    WriteBytes(path("header.wav"), good.left(30));
    WriteBytes(path("lying.wav"), lyingSize);
    WriteBytes(path("format.wav"), badFormat);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.wav"));

    const char* names[] = {"missing.wav", "empty.wav",  "text.wav",  "header.wav",
                           "lying.wav",   "format.wav", "folder.wav"};
    for (const char* name : names) {
        EXPECT_FALSE(soundPlayer().play(path(name))) << name;
    }
    EXPECT_FALSE(soundPlayer().play(QString()));
}

TEST_F(SoundTest, ANewSoundEndsTheOneStillPlaying) {
    WriteBytes(path("long.wav"), MakeWav({1, 1, 8000, 8}, 10.0));
    WriteBytes(path("short.wav"), MakeWav({1, 2, 22050, 16}, 0.1));
    const unsigned shortBytes = static_cast<unsigned>(0.1 * kQueuedBytesPerSecond) + 64;

    ASSERT_TRUE(soundPlayer().play(path("long.wav")));
    // Ten seconds of sound cannot have drained down to a tenth of a second by now.
    EXPECT_GT(soundQueuedBytesForTesting(), shortBytes);
    ASSERT_TRUE(soundPlayer().play(path("short.wav")));
    EXPECT_LE(soundQueuedBytesForTesting(), shortBytes);
}

TEST_F(SoundTest, PathsThatAreNotRegularFilesCannotPlay) {
    for (const auto& other : platform_test::NotRegularFiles()) {
        const QString p = path(QString::fromLatin1(other.kind) + ".wav");
        ASSERT_TRUE(other.make(p)) << other.kind;
        EXPECT_FALSE(soundPlayer().play(p)) << other.kind;
    }
}

void SetModified(const QString& file, const QDateTime& when) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

TEST_F(SoundTest, ConvertedSoundIsKeptUntilItsFileChanges) {
    WavPlayer& player = realSoundPlayer();
    const int before = player.conversions();
    const QString move = path("move.wav"), click = path("click.wav");
    WriteBytes(move, MakeWav({1, 1, 8000, 16}, 0.2));
    WriteBytes(click, MakeWav({1, 2, 22050, 16}, 0.1));
    for (const QString& p : {move, move, click, move, click}) ASSERT_TRUE(player.play(p));
    EXPECT_EQ(player.conversions() - before, 2);

    // A new size: the new sound is what plays.
    WriteBytes(move, MakeWav({1, 1, 8000, 16}, 1.0));
    ASSERT_TRUE(player.play(move));
    EXPECT_EQ(player.conversions() - before, 3);
    EXPECT_GT(player.queuedBytes(), 0.5 * kQueuedBytesPerSecond);

    // The same size with another time: read again, and now it is broken.
    QByteArray broken = MakeWav({1, 1, 8000, 16}, 1.0);
    broken[20] = 0x55;
    WriteBytes(move, broken);
    SetModified(move, QDateTime::currentDateTime().addSecs(-60));
    EXPECT_FALSE(player.play(move));
    // A broken file is not read again on every move either.
    EXPECT_FALSE(player.play(move));
    EXPECT_EQ(player.conversions() - before, 4);

    // Gone, and back.
    ASSERT_TRUE(QFile::remove(click));
    EXPECT_FALSE(player.play(click));
    WriteBytes(click, MakeWav({1, 2, 22050, 16}, 0.1));
    EXPECT_TRUE(player.play(click));
    EXPECT_EQ(player.conversions() - before, 5);
}

// Sets a file's modification time to a whole second, as `touch -d` and archives do.
void SetWholeSecond(const QString& file, time_t seconds) {
    platform_test::SetModifiedNs(file, qint64(seconds) * 1'000'000'000);
}

// A file replaced by another of the same length with the same modification time, however it
// was replaced, is what plays next.
TEST_F(SoundTest, AReplacedFileIsReadAgainEvenWithTheSameLengthAndTime) {
    constexpr time_t kWhen = 1'700'000'000;
    struct Case {
        const char* how;
        std::function<void(const QString& file, const QByteArray& bytes)> replace;
    };
    const Case cases[] = {
        {"written over in place (cp -p, touch -d)",
         [](const QString& file, const QByteArray& bytes) {
             WriteBytes(file, bytes);
             SetWholeSecond(file, kWhen);
         }},
        {"renamed over it (rsync -t, an editor's save)",
         [](const QString& file, const QByteArray& bytes) {
             WriteBytes(file + ".part", bytes);
             SetWholeSecond(file + ".part", kWhen);
             ASSERT_TRUE(::rename(QFile::encodeName(file + ".part").constData(),
                                  QFile::encodeName(file).constData()) == 0);
         }},
        {"deleted and written anew (unzip -o)",
         [](const QString& file, const QByteArray& bytes) {
             ASSERT_TRUE(QFile::remove(file));
             WriteBytes(file, bytes);
             SetWholeSecond(file, kWhen);
         }},
    };
    const QByteArray good = MakeWav({1, 1, 8000, 16}, 0.2);
    QByteArray broken = good;
    broken[20] = 0x55;  // an unknown encoding: the replacement cannot play
    WavPlayer& player = realSoundPlayer();
    int n = 0;
    for (const Case& c : cases) {
        const QString file = path(QStringLiteral("move %1.wav").arg(n++));
        WriteBytes(file, good);
        SetWholeSecond(file, kWhen);
        ASSERT_TRUE(player.play(file)) << c.how;
        const int conversions = player.conversions();
        platform_test::UntilRecorded(file, [&] { c.replace(file, broken); });
        EXPECT_FALSE(player.play(file)) << c.how;
        EXPECT_EQ(player.conversions(), conversions + 1) << c.how;
    }
}

// A sound longer than a sound may be plays its first 30 seconds, so two or three such files
// stay kept together instead of being converted again at every move.
TEST_F(SoundTest, LongSoundsPlayTheirStartAndStayKept) {
    struct Case {
        const char* what;
        WavFormat format;
        double seconds;
    };
    const Case cases[] = {
        {"8-bit mono at 1 Hz, 424 bytes", {1, 1, 1, 8}, 380},
        {"16-bit stereo at 1 Hz", {1, 2, 1, 16}, 350},
        {"16-bit stereo at 44.1 kHz", {1, 2, 44100, 16}, 31},
    };
    WavPlayer& player = realSoundPlayer();
    QStringList files;
    for (const Case& c : cases) {
        files << path(QString::fromLatin1(c.what) + ".wav");
        WriteBytes(files.back(), MakeWav(c.format, c.seconds));
        ASSERT_TRUE(player.play(files.back())) << c.what;
        EXPECT_LE(player.queuedBytes(), kMaxSoundBytes) << c.what;
        // Thirty seconds of sound cannot have drained to half by now.
        EXPECT_GT(player.queuedBytes(), kMaxSoundBytes / 2) << c.what;
    }
    const int conversions = player.conversions();
    for (int move = 0; move < 6; ++move) ASSERT_TRUE(player.play(files[move % 3]));
    EXPECT_EQ(player.conversions(), conversions);
}

TEST_F(SoundTest, AFailedDeviceIsTriedAgainOnlyAfterAWhile) {
    WriteBytes(path("move.wav"), MakeWav({1, 1, 8000, 16}, 0.1));
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    WavPlayer missing("no such device", [&now] { return now; });
    for (int move = 0; move < 5; ++move) EXPECT_FALSE(missing.play(path("move.wav")));
    EXPECT_EQ(missing.deviceAttempts(), 1);
    now += WavPlayer::kDeviceRetryDelay - std::chrono::seconds(1);
    EXPECT_FALSE(missing.play(path("move.wav")));
    EXPECT_EQ(missing.deviceAttempts(), 1);
    now += std::chrono::seconds(1);
    EXPECT_FALSE(missing.play(path("move.wav")));
    EXPECT_EQ(missing.deviceAttempts(), 2);
    EXPECT_EQ(missing.conversions(), 1);

    // The working device is opened once, not for every sound.
    WavPlayer& working = realSoundPlayer();
    ASSERT_TRUE(working.play(path("move.wav")));
    const int attempts = working.deviceAttempts();
    for (int move = 0; move < 3; ++move) EXPECT_TRUE(working.play(path("move.wav")));
    EXPECT_EQ(working.deviceAttempts(), attempts);
}

// A device lost while open. SDL's disk driver writing into /dev/full stops the device at its
// first write, as a lost sound server does; test_sound_device_loss runs these on that driver,
// and the dummy driver of the other runs never loses its device.
class SoundDeviceLossTest : public platform_test::TempDirTest {
protected:
    void SetUp() override {
        if (qgetenv("SDL_AUDIODRIVER") != "disk") GTEST_SKIP() << "needs SDL's disk driver";
        TempDirTest::SetUp();
        qputenv("SDL_DISKAUDIODELAY", "0");
    }
};

// Waits for SDL's audio thread to stop the device.
bool BecomesLost(const WavPlayer& player) {
    for (int ms = 0; ms < 10000 && !player.deviceLost(); ++ms) QThread::msleep(1);
    return player.deviceLost();
}

TEST_F(SoundDeviceLossTest, ALostDeviceIsOpenedAgainByTheNextSound) {
    const QString move = path("move.wav");
    WriteBytes(move, MakeWav({1, 1, 8000, 16}, 0.2));
    auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    WavPlayer player({}, [&now] { return now; });
    qputenv("SDL_DISKAUDIOFILE", "/dev/full");
    ASSERT_TRUE(player.play(move));
    ASSERT_TRUE(BecomesLost(player));
    // SDL leaves it stopped; the next sound opens the device again.
    EXPECT_TRUE(player.play(move));
    EXPECT_EQ(player.deviceAttempts(), 2);
    ASSERT_TRUE(BecomesLost(player));

    // Lost, and no device opens now: the sound cannot play and the player says so, without
    // trying again at every move.
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path("missing/out.raw")));
    EXPECT_FALSE(player.play(move));
    EXPECT_FALSE(player.play(move));
    EXPECT_EQ(player.deviceAttempts(), 3);

    // Back after the delay: the next sound opens it and plays.
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path("out.raw")));
    now += WavPlayer::kDeviceRetryDelay;
    EXPECT_TRUE(player.play(move));
    EXPECT_EQ(player.deviceAttempts(), 4);
    EXPECT_FALSE(player.deviceLost());
}

// A machine without SDL2, or with something else under its name: no sound starts, and nothing
// else goes wrong; the answer is the one every path that cannot play already handles.
TEST_F(SoundTest, WithoutTheAudioLibraryNoSoundStarts) {
    WriteBytes(path("move.wav"), MakeWav({1, 1, 8000, 16}, 0.1));
    for (const char* library : {"libSDL2-absent.so.0", "libz.so.1"}) {
        WavPlayer player({}, {}, library);
        EXPECT_FALSE(player.play(path("move.wav"))) << library;
        EXPECT_FALSE(player.play(path("move.wav"))) << library;
        EXPECT_EQ(player.queuedBytes(), 0u) << library;
        EXPECT_FALSE(player.deviceLost()) << library;
    }
    // The system's library still plays the same file.
    EXPECT_TRUE(realSoundPlayer().play(path("move.wav")));
}

TEST(ConvertWavTest, BytesConvertToTheQueueFormatWithoutADevice) {
    std::vector<std::uint8_t> samples;
    ASSERT_TRUE(convertWav(MakeWav({1, 1, 11025, 8}, 0.5), samples));
    EXPECT_NEAR(static_cast<double>(samples.size()), 0.5 * kQueuedBytesPerSecond, 64);
    for (const char* junk : {"", "RIFF", "RIFF\x10\0\0\0WAVEfmt ", "not a sound at all"}) {
        EXPECT_FALSE(convertWav(QByteArray(junk), samples)) << junk;
    }
}

// Whether the signal's handler is code of SDL's library.
bool HandledBySdl(int signal) {
    struct sigaction action {};
    ::sigaction(signal, nullptr, &action);
    if (action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN) return false;
    Dl_info info{};
    return ::dladdr(reinterpret_cast<void*>(action.sa_handler), &info) != 0 && info.dli_fname &&
           std::strstr(info.dli_fname, "SDL2") != nullptr;
}

// SDL would take SIGINT and SIGTERM for a quit event nobody reads: after a sound the game
// would no longer end when the system asks it to.
TEST_F(SoundTest, PlayingLeavesSigintAndSigtermToTheProgram) {
    WriteBytes(path("move.wav"), MakeWav({1, 1, 8000, 16}, 0.1));
    ASSERT_TRUE(soundPlayer().play(path("move.wav")));
    EXPECT_FALSE(HandledBySdl(SIGINT));
    EXPECT_FALSE(HandledBySdl(SIGTERM));
}

class RecordingPlayer : public SoundPlayer {
public:
    bool play(const QString& path) override {
        played << path;
        return true;
    }
    QStringList played;
};

TEST_F(SoundTest, InstalledPlayerReceivesTheSoundsUntilRemoved) {
    RecordingPlayer recorder;
    setSoundPlayer(&recorder);
    EXPECT_TRUE(soundPlayer().play(path("missing.wav")));
    EXPECT_EQ(recorder.played, QStringList{path("missing.wav")});
    setSoundPlayer(nullptr);
    EXPECT_NE(&soundPlayer(), static_cast<SoundPlayer*>(&recorder));
    EXPECT_FALSE(soundPlayer().play(path("missing.wav")));
    EXPECT_EQ(recorder.played.size(), 1);
}

}  // namespace
