#pragma once
// Small fixtures shared by several test programs: an INI file read back as entries, hostile
// INI files, and a picture of four coloured quadrants.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QStringEncoder>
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

// What a run on the defaults writes, in the file's order; `dir` holds the shipped Sounds folder
// and ends in a separator.
inline std::vector<IniEntry> DefaultIniEntries(const QString& dir) {
    return {
        {"Basic", "Level", "1"},
        {"Basic", "RunTimes", "1"},
        {"Basic", "ShowNum", "0"},
        {"Basic", "NumColor", "1"},
        {"Basic", "EnableSound", "1"},
        {"Basic", "CheckAchievable", "1"},
        {"Basic", "PicPath", ""},
        {"Sounds", "Move", dir + "Sounds/MOVE.wav"},
        {"Sounds", "Click", dir + "Sounds/CLICK.wav"},
        {"Sounds", "Finish", dir + "Sounds/FINISH.wav"},
    };
}

// The value of a key, or "<missing>".
inline QString IniValue(const QString& path, const QString& section, const QString& key) {
    for (const IniEntry& e : ReadIniEntries(path)) {
        if (e.section == section && e.key == key) return e.value;
    }
    return QStringLiteral("<missing>");
}

// A Puzzle.ini that no writer of ours makes, and what the game must still make of it.
struct HostileIni {
    const char* name;
    QByteArray bytes;
    // The PicPath the file holds, read whole; empty when the file promises none.
    QString picture = {};
    bool pictureExists = false;  // the test makes a picture there, so that it is restored
    int runCount = 0;            // the run number the file gives; 0 when it promises none
    // After a run that picks level 2 (6 x 4) and red numbers: entries the file must hold, and
    // text that must survive, in UTF-8.
    std::vector<IniEntry> kept = {};
    QByteArray keptText = {};
};

// Random bytes, numbers at the int limits and beyond, a 200 KB value, invalid UTF-8, broken
// section and key lines, line ends of other systems, and files in the encodings of the older
// platform (GB 18030, UTF-16) naming a picture in `dir` (which ends in a separator).
inline std::vector<HostileIni> HostileIniFiles(const QString& dir) {
    const QByteArray longLine(200000, 'x');
    QByteArray garbage(4096, '\0');
    QRandomGenerator rng(7);
    for (char& ch : garbage) ch = static_cast<char>(rng.bounded(256));
    // What the recipe file holds; its custom size and colour must outlive a preset level and
    // red numbers.
    const std::vector<IniEntry> recipeKept = {
        {"Basic", "Level", "2"},        {"Basic", "CustomLineNum", "7"},
        {"Basic", "CustomRowNum", "5"}, {"Basic", "RunTimes", "42"},
        {"Basic", "NumColor", "1"},     {"Colors", "CustomNumColor", "65280"}};
    const QString chinesePicture = dir + QStringLiteral("图片 目录/风景.bmp");
    const QString chinese = QStringLiteral("; 我的设置\r\n[Basic]\r\nRunTimes=6\r\nPicPath=") +
                            chinesePicture + QStringLiteral("\r\n");
    const std::vector<IniEntry> chineseKept = {{"Basic", "RunTimes", "7"}};
    const QByteArray chineseComment = QStringLiteral("; 我的设置\n").toUtf8();
    const auto encoded = [&chinese](QStringConverter::Encoding encoding) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        return QByteArray(encoder(chinese));
    };
    return {
        {"random bytes", garbage},
        {"numbers at and beyond the int limits",
         "[Basic]\nLevel=-2147483648\nRunTimes=2147483647\nNumColor=99999999999\nShowNum=-1\n",
         {},
         false,
         2147483647},
        {"bad custom size and a 200 KB picture path",
         "[Basic]\nLevel=4\nCustomLineNum=-5\nCustomRowNum=2147483647\nPicPath=" + longLine + "\n",
         QString::fromLatin1(longLine)},
        {"invalid UTF-8", "[Basic]\nPicPath=\xff\xfe\xfd.bmp\n[Sounds]\nMove=\xc3\x28\n"},
        {"broken section and key lines", "[Basic\nLevel\n=\n[[x]]\nLevel=2\n"},
        {"CR line ends after a comment",
         "; mine\r[Basic]\rLevel=4\rCustomLineNum=7\rCustomRowNum=5\rRunTimes=41\rNumColor=4\r"
         "[Colors]\rCustomNumColor=65280\r",
         {},
         false,
         42,
         recipeKept,
         "; mine\n"},
        {"mixed line ends after a comment",
         "; mine\r\n[Basic]\nLevel=4\r\nCustomLineNum=7\n; size\rCustomRowNum=5\rRunTimes=41\r\r"
         "NumColor=4\r[Colors]\rCustomNumColor=65280",
         {},
         false,
         42,
         recipeKept,
         "; mine\n"},
        {"GB 18030 with a Chinese picture path", QStringEncoder("GB18030").encode(chinese),
         chinesePicture, true, 7, chineseKept, chineseComment},
        {"UTF-16 LE with a Chinese picture path", encoded(QStringConverter::Utf16LE),
         chinesePicture, true, 7, chineseKept, chineseComment},
        {"UTF-16 BE with a Chinese picture path", encoded(QStringConverter::Utf16BE),
         chinesePicture, true, 7, chineseKept, chineseComment},
    };
}

// After a run on `ini` has saved to `path`: what the file promised to keep is there.
inline void ExpectKept(const HostileIni& ini, const QString& path) {
    for (const IniEntry& e : ini.kept) {
        EXPECT_EQ(IniValue(path, e.section, e.key), e.value) << e.key.toStdString();
    }
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains(ini.keptText));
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
