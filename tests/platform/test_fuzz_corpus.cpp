// The fuzzers' seed corpus and every input they ever found, replayed through the same code the
// fuzz targets run: each must keep the readers' promises, here and under the sanitizers of the
// ASan build.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include "fuzz/FuzzBodies.h"
#include "tests/platform/TempFiles.h"

namespace {

QString CorpusDir(const QString& target) {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/fuzz/") +
           target;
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
    const Target targets[] = {{"picture", fuzz::LoadPicture},
                              {"wav", fuzz::ConvertSound},
                              {"settings", fuzz::ReadSettings}};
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

// The seeds reach every reader: each picture loads (through its suffix where the format has no
// signature) and each sound converts; only the crafted header fails.
TEST(FuzzCorpusTest, SeedsAreWhatTheyClaimToBe) {
    const QDir pictures(CorpusDir(QStringLiteral("picture")));
    for (const QString& file : pictures.entryList(QDir::Files)) {
        if (IsFinding(file)) continue;
        const QByteArray bytes = platform_test::ReadBytes(pictures.filePath(file));
        ASSERT_FALSE(bytes.isEmpty()) << file.toStdString();
        const char* suffix = fuzz::kPictureSuffixes[static_cast<unsigned char>(bytes[0]) %
                                                    std::size(fuzz::kPictureSuffixes)];
        platform::Picture picture;
        EXPECT_EQ(picture.loadFromBytes(bytes.mid(1), suffix), !file.startsWith(u"claims-"))
            << file.toStdString();
    }
    const QDir wavs(CorpusDir(QStringLiteral("wav")));
    for (const QString& file : wavs.entryList(QDir::Files)) {
        if (IsFinding(file)) continue;
        std::vector<std::uint8_t> samples;
        EXPECT_TRUE(platform::ConvertWav(platform_test::ReadBytes(wavs.filePath(file)), samples))
            << file.toStdString();
    }
}

// What the fuzzers found, each kept in the corpus: what the reader must now answer.
TEST(FuzzCorpusTest, FindingsStayFixed) {
    struct Finding {
        const char* file;
        const char* what;
    };
    const Finding wavs[] = {
        // 124 bytes of mu-law whose data chunk claims 2.3 GB: SDL allocated the claim.
        {"wav/oom-6ef9c45133a3c43380a0f68a4f48d0ad3639c56f", "data chunk claims 2.3 GB"},
    };
    for (const Finding& f : wavs) {
        const QByteArray bytes =
            platform_test::ReadBytes(CorpusDir(QString()) + QString::fromLatin1(f.file));
        ASSERT_FALSE(bytes.isEmpty()) << f.file;
        std::vector<std::uint8_t> samples;
        EXPECT_FALSE(platform::ConvertWav(bytes, samples)) << f.what;
        // The same file cut to what it really holds still plays.
        QByteArray honest = bytes;
        const qsizetype data = honest.indexOf("data");
        ASSERT_GT(data, 0);
        qToLittleEndian<quint32>(static_cast<quint32>(honest.size() - data - 8),
                                 honest.data() + data + 4);
        EXPECT_TRUE(platform::ConvertWav(honest, samples)) << f.what;
    }
}

}  // namespace
