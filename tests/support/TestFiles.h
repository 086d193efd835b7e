#pragma once
// Small fixtures shared by several test programs: an INI file read back as entries, and a
// picture of four coloured quadrants.
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <vector>

namespace testfiles {

struct IniEntry {
    QString section, key, value;
    bool operator==(const IniEntry&) const = default;
};

// The file as (section, key, value) in file order; comments and blanks skipped.
inline std::vector<IniEntry> ReadIniEntries(const QString& path) {
    QFile f(path);
    std::vector<IniEntry> out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    QString section;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        out.push_back({section, line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return out;
}

// The value of a key, or "<missing>".
inline QString IniValue(const QString& path, const QString& section, const QString& key) {
    for (const IniEntry& e : ReadIniEntries(path)) {
        if (e.section == section && e.key == key) return e.value;
    }
    return QStringLiteral("<missing>");
}

// Puzzle.ini files that no writer of ours makes: random bytes, numbers at the int limits and
// beyond, a 200 KB value, invalid UTF-8, broken section and key lines.
inline std::vector<QByteArray> HostileIniFiles() {
    const QByteArray longLine(200000, 'x');
    QByteArray garbage(4096, '\0');
    QRandomGenerator rng(7);
    for (char& ch : garbage) ch = static_cast<char>(rng.bounded(256));
    return {
        garbage,
        "[Basic]\nLevel=-2147483648\nRunTimes=2147483647\nNumColor=99999999999\nShowNum=-1\n",
        "[Basic]\nLevel=4\nCustomLineNum=-5\nCustomRowNum=2147483647\nPicPath=" + longLine + "\n",
        "[Basic]\nPicPath=\xff\xfe\xfd.bmp\n[Sounds]\nMove=\xc3\x28\n",
        "[Basic\nLevel\n=\n[[x]]\nLevel=2\n",
    };
}

inline constexpr QRgb kQuadrants[4] = {0xFFC82828, 0xFF28C828, 0xFF2828C8, 0xFFDCDC3C};

// Top-left, top-right, bottom-left, bottom-right in the colours above.
inline QImage Quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, kQuadrants[(y >= height / 2) * 2 + (x >= width / 2)]);
        }
    }
    return image;
}

}  // namespace testfiles
