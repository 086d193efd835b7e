/*
 * Converts sounds to and from the bytes of a WAV file: one channel, 16-bit PCM, and a fixed
 * 44-byte header. encodeWav writes the fields in order, and decodeWav reads them back at fixed
 * offsets, so the two must change together. The small put and get helpers fix the byte order as
 * little-endian on any machine.
 */
#include "tools/artgen/WavFile.h"

namespace artgen {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kHeaderSize = 44;

void putU16(QByteArray& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xffu));
    out.push_back(static_cast<char>((value >> 8) & 0xffu));
}

// The low half goes first: 22050, or 0x5622, is stored as 22 56 00 00 in hexadecimal.
void putU32(QByteArray& out, uint32_t value) {
    putU16(out, value & 0xffffu);
    putU16(out, value >> 16);
}

uint32_t getU16(const QByteArray& in, qsizetype at) {
    // Going through unsigned char stops a byte of 0x80 or more from being sign-extended and
    // setting the upper bits.
    return static_cast<uint32_t>(static_cast<unsigned char>(in[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(in[at + 1])) << 8;
}

uint32_t getU32(const QByteArray& in, qsizetype at) {
    return getU16(in, at) | getU16(in, at + 2) << 16;
}

}  // namespace

QByteArray encodeWav(const PcmSound& sound) {
    const auto dataSize = static_cast<uint32_t>(sound.samples.size() * kBytesPerSample);
    const auto rate = static_cast<uint32_t>(sound.sampleRate);
    QByteArray out;
    out.reserve(kHeaderSize + static_cast<qsizetype>(dataSize));
    out.append("RIFF");
    // This field counts the bytes after itself: three samples make 6 data bytes, a field of 42 and
    // a file of 50.
    putU32(out, 36 + dataSize);
    out.append("WAVE");
    out.append("fmt ");
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, 1);  // mono
    putU32(out, rate);
    putU32(out, rate * kBytesPerSample);
    putU16(out, kBytesPerSample);  // block align
    putU16(out, 16);               // bits per sample
    out.append("data");
    putU32(out, dataSize);
    for (int16_t sample : sound.samples) {
        putU16(out, static_cast<uint16_t>(sample));
    }
    return out;
}

std::optional<PcmSound> decodeWav(const QByteArray& bytes) {
    // The length test comes first, so that all the header reads below stay in range. A file with
    // additional chunks before its data is refused, even if it is a valid WAV.
    if (bytes.size() < kHeaderSize || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE" ||
        bytes.mid(12, 4) != "fmt " || bytes.mid(36, 4) != "data") {
        return std::nullopt;
    }
    const uint32_t dataSize = getU32(bytes, 40);
    const uint32_t rate = getU32(bytes, 24);
    const bool pcmMono16 = getU32(bytes, 16) == 16 && getU16(bytes, 20) == 1 &&
                           getU16(bytes, 22) == 1 && getU32(bytes, 28) == rate * kBytesPerSample &&
                           getU16(bytes, 32) == kBytesPerSample && getU16(bytes, 34) == 16;
    // Both sizes must match the real length exactly, and an even data size means the loop below
    // always finds two bytes. A header with no samples is accepted and gives an empty sound.
    if (!pcmMono16 || getU32(bytes, 4) != static_cast<uint32_t>(bytes.size() - 8) ||
        dataSize != static_cast<uint32_t>(bytes.size() - kHeaderSize) || dataSize % 2 != 0 ||
        rate == 0) {
        return std::nullopt;
    }
    PcmSound sound;
    sound.sampleRate = static_cast<int>(rate);
    sound.samples.reserve(dataSize / kBytesPerSample);
    for (qsizetype at = kHeaderSize; at < bytes.size(); at += kBytesPerSample) {
        sound.samples.push_back(static_cast<int16_t>(getU16(bytes, at)));
    }
    return sound;
}

}  // namespace artgen
