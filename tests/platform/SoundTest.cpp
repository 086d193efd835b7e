// WAV playback on SDL's dummy audio driver, with WAV files made here.
#include <gtest/gtest.h>

#include <QDir>
#include <QtEndian>
#include <cmath>
#include <cstring>

#include "platform/Sound.h"
#include "tests/platform/TempFiles.h"

using namespace platform;
using platform_test::WriteBytes;

namespace {

struct WavFormat {
    quint16 tag;  // 1 PCM integers, 3 IEEE floats
    quint16 channels;
    quint32 rate;
    quint16 bits;
};

void PutLE16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void PutLE32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A tone of the given length; every sample format gets a plain sine.
QByteArray MakeWav(const WavFormat& f, double seconds) {
    const quint32 frames = static_cast<quint32>(seconds * f.rate);
    const quint16 blockAlign = static_cast<quint16>(f.channels * f.bits / 8);
    QByteArray samples;
    for (quint32 i = 0; i < frames; ++i) {
        const double s = 0.25 * std::sin(2.0 * M_PI * 440.0 * i / f.rate);
        for (int c = 0; c < f.channels; ++c) {
            if (f.tag == 3) {
                const float v = static_cast<float>(s);
                quint32 bits;
                std::memcpy(&bits, &v, 4);
                PutLE32(samples, bits);
            } else if (f.bits == 8) {
                samples.append(static_cast<char>(128 + static_cast<int>(s * 127)));
            } else {
                PutLE16(samples, static_cast<quint16>(static_cast<qint16>(s * 32767)));
            }
        }
    }
    QByteArray wav = "RIFF";
    PutLE32(wav, 36 + static_cast<quint32>(samples.size()));
    wav += "WAVEfmt ";
    PutLE32(wav, 16);
    PutLE16(wav, f.tag);
    PutLE16(wav, f.channels);
    PutLE32(wav, f.rate);
    PutLE32(wav, f.rate * blockAlign);
    PutLE16(wav, blockAlign);
    PutLE16(wav, f.bits);
    wav += "data";
    PutLE32(wav, static_cast<quint32>(samples.size()));
    return wav + samples;
}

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
