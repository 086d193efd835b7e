/*
 * Turns a picture into the complete bytes of a one-frame GIF. The image is first reduced to a
 * palette plus one palette index per pixel; the palette's size then fixes both the colour table's
 * size and the LZW starting width. The indices run through the compressor, whose output is cut
 * into length-prefixed blocks behind the headers. The table size, the announced code size and the
 * compressor's argument must agree, so all three derive from one value in encodeGif.
 */
#include "tools/artgen/GifWriter.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace artgen {
namespace {

constexpr int kMaxCodes = 4096;  // 12-bit codes
constexpr int kMaxCodeBits = 12;

// One index per pixel, row by row from the top. An index is a single byte, so the palette may hold
// at most 256 colours.
struct IndexedPicture {
    std::vector<QRgb> palette;
    std::vector<uint8_t> pixels;
};

// Levels of the fallback palette: 6 reds x 7 greens x 6 blues, green finest as the eye wants.
constexpr int kRedLevels = 6;
constexpr int kGreenLevels = 7;
constexpr int kBlueLevels = 6;

// Adding 127 before the division rounds to the nearest level instead of down: with 6 levels, 127
// gives 762 / 255 = 2 and 128 gives 767 / 255 = 3.
int nearestLevel(int value, int levels) { return (value * (levels - 1) + 127) / 255; }

// Levels span the whole range, so 0 stays 0 and the top level is 255; level 3 of 6 is 153.
int levelValue(int level, int levels) { return level * 255 / (levels - 1); }

// Tries an exact palette first, numbering colours in order of first appearance, and starts over
// with the fixed palette if that fails. The conversion to RGB32 drops any transparency.
IndexedPicture indexPicture(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    IndexedPicture out;
    out.pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
    QHash<QRgb, int> seen;
    bool exact = true;
    for (int y = 0; y < image.height() && exact; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Forcing the top byte to opaque makes equal colours equal as hash keys.
            const QRgb colour = line[x] | 0xff000000u;
            auto it = seen.constFind(colour);
            if (it == seen.constEnd()) {
                // A 257th colour has no index left. The break leaves only the inner loop; the flag
                // ends the outer one.
                if (seen.size() == 256) {
                    exact = false;
                    break;
                }
                it = seen.insert(colour, static_cast<int>(out.palette.size()));
                out.palette.push_back(colour);
            }
            out.pixels.push_back(static_cast<uint8_t>(it.value()));
        }
    }
    if (exact) {
        return out;
    }
    // The abandoned pass left a partial palette and some pixels, which must not mix with the new
    // ones.
    out.palette.clear();
    out.pixels.clear();
    for (int r = 0; r < kRedLevels; ++r) {
        for (int g = 0; g < kGreenLevels; ++g) {
            for (int b = 0; b < kBlueLevels; ++b) {
                out.palette.push_back(qRgb(levelValue(r, kRedLevels), levelValue(g, kGreenLevels),
                                           levelValue(b, kBlueLevels)));
            }
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = nearestLevel(qRed(line[x]), kRedLevels);
            const int g = nearestLevel(qGreen(line[x]), kGreenLevels);
            const int b = nearestLevel(qBlue(line[x]), kBlueLevels);
            // Must match the nesting of the palette loops, blue running fastest. The last entry is
            // (5 * 7 + 6) * 6 + 5 = 251.
            out.pixels.push_back(static_cast<uint8_t>((r * kGreenLevels + g) * kBlueLevels + b));
        }
    }
    return out;
}

// Packs variable-width codes least significant bit first, as GIF wants.
class CodeWriter {
public:
    void put(int code, int width) {
        // Fewer than 8 bits are pending between calls, so a 12-bit code needs at most 19 of the
        // accumulator's 32 bits.
        m_accumulator |= static_cast<uint32_t>(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.push_back(static_cast<char>(m_accumulator & 0xffu));
            m_accumulator >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish() {
        // The last byte goes out with its unused high bits zero.
        if (m_bits > 0) {
            m_bytes.push_back(static_cast<char>(m_accumulator & 0xffu));
        }
        m_accumulator = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    uint32_t m_accumulator = 0;
    int m_bits = 0;
};

// Standard GIF LZW. The code width follows exactly what a decoder will do: it adds a table entry
// for every code after the first one since a clear, one step behind the encoder, and widens the
// codes when its next free entry reaches the current width's limit.
QByteArray compressLzw(const std::vector<uint8_t>& pixels, int minCodeSize) {
    // The two special codes follow the literals. With a minimum size of 2 the literals are 0 to 3,
    // clear is 4, end is 5, the first free entry is 6 and codes start 3 bits wide.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    // (prefix code, next byte) -> code; -1 where no entry exists yet.
    std::vector<int16_t> table(static_cast<size_t>(kMaxCodes) * 256, -1);
    int encoderNext = endCode + 1;
    int decoderNext = endCode + 1;
    int width = minCodeSize + 1;
    bool decoderHasPrefix = false;
    CodeWriter writer;

    const auto resetTable = [&]() {
        // The clear code goes out at the old width, because the decoder narrows its codes only
        // after reading it.
        writer.put(clearCode, width);
        std::fill(table.begin(), table.end(), static_cast<int16_t>(-1));
        encoderNext = endCode + 1;
        decoderNext = endCode + 1;
        width = minCodeSize + 1;
        decoderHasPrefix = false;
    };
    const auto putCode = [&](int code) {
        writer.put(code, width);
        // With a minimum size of 2, the first code adds nothing, the second moves the count to 7
        // and the third to 8, so the fourth code is the first written with 4 bits. At 12 bits the
        // width stays put.
        if (decoderHasPrefix && decoderNext < kMaxCodes) {
            ++decoderNext;
            if (decoderNext == (1 << width) && width < kMaxCodeBits) {
                ++width;
            }
        }
        decoderHasPrefix = true;
    };

    resetTable();
    if (!pixels.empty()) {
        int prefix = pixels[0];
        // The prefix is the code of the longest known run ending at the previous pixel. For pixels
        // 1, 1, 1 the first pair is new: code 1 is written and the pair is stored; the next step
        // finds it, and only its code remains to be written after the loop.
        for (size_t i = 1; i < pixels.size(); ++i) {
            const int next = pixels[i];
            const size_t key = static_cast<size_t>(prefix) * 256 + static_cast<size_t>(next);
            if (table[key] >= 0) {
                prefix = table[key];
                continue;
            }
            putCode(prefix);
            if (encoderNext < kMaxCodes) {
                table[key] = static_cast<int16_t>(encoderNext++);
            } else {
                // With the codes used up, the table starts afresh. The current pixel still becomes
                // the next prefix below, which works because literals need no table entry.
                resetTable();
            }
            prefix = next;
        }
        putCode(prefix);
    }
    writer.put(endCode, width);
    return writer.finish();
}

// Low byte first, as GIF stores its numbers; only the low 16 bits are kept.
void putWord(QByteArray& out, int value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

}  // namespace

QByteArray encodeGif(const QImage& image) {
    const IndexedPicture picture = indexPicture(image);
    // The header stores this value minus one, so the smallest table has two entries. Five colours
    // need 3 bits, 252 need 8.
    int tableBits = 1;
    while ((1 << tableBits) < static_cast<int>(picture.palette.size())) {
        ++tableBits;
    }
    // GIF does not allow an LZW code size below 2, even for a two-colour table.
    const int minCodeSize = std::max(2, tableBits);

    QByteArray out("GIF89a");
    putWord(out, image.width());
    putWord(out, image.height());
    // Global colour table present, 8 bits of colour resolution, table of 2^tableBits entries.
    out.push_back(static_cast<char>(0x80 | (7 << 4) | (tableBits - 1)));
    out.push_back('\0');  // background colour index
    out.push_back('\0');  // square pixels
    // A decoder reads exactly 2^tableBits entries, so unused ones are filled with black.
    for (int i = 0; i < (1 << tableBits); ++i) {
        const QRgb colour = i < static_cast<int>(picture.palette.size())
                                ? picture.palette[static_cast<size_t>(i)]
                                : qRgb(0, 0, 0);
        out.push_back(static_cast<char>(qRed(colour)));
        out.push_back(static_cast<char>(qGreen(colour)));
        out.push_back(static_cast<char>(qBlue(colour)));
    }

    out.push_back(',');  // image descriptor: whole screen, no local table, not interlaced
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, image.width());
    putWord(out, image.height());
    out.push_back('\0');

    out.push_back(static_cast<char>(minCodeSize));
    const QByteArray data = compressLzw(picture.pixels, minCodeSize);
    // A block's length is a single byte: 600 bytes of data become blocks of 255, 255 and 90. A
    // length of zero is reserved for the end mark.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        out.push_back(static_cast<char>(length));
        out.append(data.constData() + at, length);
    }
    out.push_back('\0');  // end of the image data
    out.push_back(';');   // trailer
    return out;
}

}  // namespace artgen
