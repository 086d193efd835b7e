#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace artgen {

// 16-bit mono PCM.
struct PcmSound {
    int sampleRate = 22050;
    std::vector<int16_t> samples;
};

// A RIFF/WAVE file: a 16-byte "fmt " chunk for PCM followed by the "data" chunk.
QByteArray encodeWav(const PcmSound& sound);

// Reads back what encodeWav writes; nullopt for anything that is not 16-bit mono PCM.
std::optional<PcmSound> decodeWav(const QByteArray& bytes);

}  // namespace artgen
