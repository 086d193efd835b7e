#pragma once
#include <QColor>
#include <cstdint>

namespace platform {

// Colours travel through the program as 0x00BBGGRR values; only this header converts.
using ColorRef = std::uint32_t;

constexpr ColorRef makeColor(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

inline QColor toQColor(ColorRef c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline ColorRef fromQColor(const QColor& c) { return makeColor(c.red(), c.green(), c.blue()); }
inline ColorRef fromRgb32(QRgb rgb) { return makeColor(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

}  // namespace platform
