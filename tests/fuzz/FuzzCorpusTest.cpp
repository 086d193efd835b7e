// The fuzzers' seed corpus and every input they ever found, replayed through the same code the
// fuzz targets run: each must keep the readers' promises, here and under the sanitizers of the
// ASan build.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include "fuzz/FuzzBodies.h"
#include "platform/ProfileFile.h"
#include "tests/platform/TempFiles.h"

namespace {

QString CorpusDir(const QString& target) {
    return QStringLiteral(TESSARIN_FUZZ_CORPUS "/") + target;
}

// libFuzzer names what it finds after the kind of finding; everything else is a seed.
bool IsFinding(const QString& name) {
    for (const char* kind : {"crash-", "oom-", "timeout-", "leak-", "slow-unit-"}) {
        if (name.startsWith(QLatin1String(kind))) return true;
    }
    return false;
}

bool RunBody(bool (*body)(const std::uint8_t*, std::size_t), const QByteArray& bytes) {
    return body(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                static_cast<std::size_t>(bytes.size()));
}

TEST(FuzzCorpusTest, EveryStoredInputKeepsTheReadersPromises) {
    struct Target {
        const char* name;
        bool (*body)(const std::uint8_t*, std::size_t);
    };
    const Target targets[] = {{"picture", fuzz::loadPicture},
                              {"wav", fuzz::convertSound},
                              {"settings", fuzz::readStoredFiles}};
    for (const Target& t : targets) {
        const QDir dir(CorpusDir(QString::fromLatin1(t.name)));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(files.isEmpty()) << "no inputs in " << dir.path().toStdString();
        for (const QString& file : files) {
            EXPECT_TRUE(RunBody(t.body, platform_test::ReadBytes(dir.filePath(file))))
                << t.name << "/" << file.toStdString();
        }
    }
}

// The seeds reach every reader: each picture of a format the game takes loads, every other
// format and the crafted header fail; each sound converts; each records file holds records.
TEST(FuzzCorpusTest, SeedsAreWhatTheyClaimToBe) {
    const QStringList pictureSuffixes = {"bmp", "jpg", "gif", "tif", "png", "webp"};
    const QDir pictures(CorpusDir(QStringLiteral("picture")));
    for (const QString& file : pictures.entryList(QDir::Files)) {
        if (IsFinding(file)) continue;
        const bool loads =
            !file.startsWith(u"claims-") && pictureSuffixes.contains(QFileInfo(file).suffix());
        platform::Picture picture;
        EXPECT_EQ(picture.loadFromBytes(platform_test::ReadBytes(pictures.filePath(file))), loads)
            << file.toStdString();
    }
    const QDir wavs(CorpusDir(QStringLiteral("wav")));
    for (const QString& file : wavs.entryList(QDir::Files)) {
        if (IsFinding(file)) continue;
        std::vector<std::uint8_t> samples;
        EXPECT_TRUE(platform::convertWav(platform_test::ReadBytes(wavs.filePath(file)), samples))
            << file.toStdString();
    }
    const QDir inis(CorpusDir(QStringLiteral("settings")));
    const QStringList records = inis.entryList({QStringLiteral("records-*")}, QDir::Files);
    EXPECT_FALSE(records.isEmpty());
    for (const QString& file : records) {
        EXPECT_FALSE(settings::RecordsStore(inis.filePath(file)).load().empty())
            << file.toStdString();
    }
}

// What the fuzzers found, each kept in the corpus: what the reader must now answer.
TEST(FuzzCorpusTest, FindingsStayFixed) {
    const auto read = [](const char* file) {
        return platform_test::ReadBytes(CorpusDir(QString()) + QString::fromLatin1(file));
    };
    // An icon set of 390 bytes whose entry claims 4 GB: the icon plugin allocated the claim.
    const QByteArray icons = read("picture/oom-6d574fd52d7bfc002c7deb7b7a23bfed6248044b");
    ASSERT_TRUE(icons.startsWith("icns"));
    platform::Picture picture;
    EXPECT_FALSE(picture.loadFromBytes(icons));

    struct Finding {
        const char* file;
        const char* what;
    };
    const Finding wavs[] = {
        {"wav/oom-6ef9c45133a3c43380a0f68a4f48d0ad3639c56f",
         "124 bytes of mu-law whose data chunk claims 2.3 GB: SDL allocated the claim"},
        {"wav/oom-5a5e69abd91b14eec3d38b5a7dbe22fdda7612c7",
         "the same claim in a file without its RIFF header, which SDL reads on"},
    };
    for (const Finding& f : wavs) {
        const QByteArray bytes = read(f.file);
        ASSERT_FALSE(bytes.isEmpty()) << f.file;
        std::vector<std::uint8_t> samples;
        EXPECT_FALSE(platform::convertWav(bytes, samples)) << f.what;
        // The same file with a data chunk as long as what it really holds still converts.
        QByteArray honest = bytes;
        const qsizetype data = honest.indexOf("data");
        ASSERT_GT(data, 0);
        qToLittleEndian<quint32>(static_cast<quint32>(honest.size() - data - 8),
                                 honest.data() + data + 4);
        EXPECT_TRUE(platform::convertWav(honest, samples)) << f.what;
    }

    // 8-bit stereo whose block size says one byte a frame, holding one byte: converted to
    // half a frame, which the device would take as the start of one.
    std::vector<std::uint8_t> samples;
    ASSERT_TRUE(
        platform::convertWav(read("wav/crash-a0f271dbd1335166e9b4cbcabaeb4edfd9856d4a"), samples));
    EXPECT_EQ(samples.size() % 4, 0u);

    // Settings whose [Basic] follows a blank line and two byte order marks: read as no section
    // at first, then as one once a save had brought the line to the top of the file.
    const QString marked = CorpusDir(QStringLiteral("settings/")) +
                           QStringLiteral("crash-997c998f70b1bf8555070a55b14ff1971a42fca7");
    ASSERT_TRUE(QFileInfo(marked).isFile());
    EXPECT_EQ(platform::readProfileInt(marked, QStringLiteral("Basic"), QStringLiteral("Level"), 1),
              4);

    // A few hundred bytes declaring 1 Hz: minutes of sound, once converted to hundreds of
    // megabytes, kept at that size and, with two of them set, converted again at every move.
    // They play their first 30 seconds, in no more memory than those take.
    const Finding oneHertz[] = {
        {"wav/oom-853613f1f857823e3a836f820752e3065288b75a", "424 bytes, 8-bit mono at 1 Hz"},
        {"wav/oom-b65734db72d26ef502a83b4aae4028ac3fa59d53", "1845 bytes, 16-bit stereo at 1 Hz"},
    };
    for (const Finding& f : oneHertz) {
        std::vector<std::uint8_t> converted;
        ASSERT_TRUE(platform::convertWav(read(f.file), converted)) << f.what;
        EXPECT_EQ(converted.size(), platform::kMaxSoundBytes) << f.what;
        EXPECT_EQ(converted.capacity(), converted.size()) << f.what;
    }
}

}  // namespace
