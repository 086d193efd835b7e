#pragma once
// WAV files made on the spot: a sine tone in any PCM or float layout.
#include <QByteArray>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace platform_test {

struct WavFormat {
    quint16 tag;  // 1 PCM integers, 3 IEEE floats
    quint16 channels;
    quint32 rate;
    quint16 bits;
};

inline void PutLE16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void PutLE32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A tone of the given length; every sample format gets a plain sine.
inline QByteArray MakeWav(const WavFormat& f, double seconds) {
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

}  // namespace platform_test
