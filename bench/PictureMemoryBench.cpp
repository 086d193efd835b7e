// Peak memory of one picture load, each in a child process of its own so that one load's peak
// cannot hide another's: a crafted progressive header claiming 16384 x 16384, 24-megapixel
// progressive and baseline photos and PNGs at the edge of the budget, through the
// game's loader and, side by side, through a plain reduced-size decode with no budget, against
// the footprint of a child that loads nothing.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "DetailedPhoto.h"
#include "platform/Picture.h"
#include "tests/platform/PictureFixtures.h"

namespace {

long long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QByteArray encodeImage(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

struct Fixture {
    const char* name;
    QString path;  // empty: the child loads nothing
};

std::vector<Fixture>& fixtures() {
    static QTemporaryDir dir;
    static std::vector<Fixture> fixtures;
    if (!fixtures.empty()) return fixtures;
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", name);
        }
        return file.fileName();
    };
    const QImage photo = bench::grainyGradient(6000, 4000);
    fixtures = {
        {"no picture", QString()},
        {"crafted progressive 16384x16384",
         write("crafted.jpg", platform_test::JpegClaiming(16384, 16384, true))},
        {"24MP progressive 4:2:0",
         write("progressive.jpg", platform_test::EncodeJpeg(photo, true))},
        {"24MP baseline", write("baseline.jpg", platform_test::EncodeJpeg(photo, false))},
        // The largest picture that decodes whole within the budget: 120 MiB of pixels.
        {"RGB PNG 5600x5600",
         write("rgb.png", encodeImage(bench::grainyGradient(5600, 5600), "png"))},
        // 29 MB of grey that would need a 116 MB copy beside it to be drawn.
        {"grey PNG 5800x5000",
         write("grey.png",
               encodeImage(
                   bench::grainyGradient(5800, 5000).convertToFormat(QImage::Format_Grayscale8),
                   "png"))},
    };
    return fixtures;
}

// Runs this program again to load one file; answers the child's peak in kB.
long long childPeakKb(const QString& mode, const QString& path) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode, path});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) return -1;
    return child.readAllStandardOutput().trimmed().toLongLong();
}

// Args: fixture, 1 for the game's loader or 0 for a plain decode at the reduced size.
void BM_PeakMemoryOfOneLoad(benchmark::State& state) {
    const Fixture& f = fixtures()[static_cast<size_t>(state.range(0))];
    const QString mode = state.range(1) ? QStringLiteral("--load") : QStringLiteral("--plain");
    state.SetLabel(f.name);
    long long peak = 0, nothing = 0;
    for (auto _ : state) {
        nothing = childPeakKb(mode, QString());
        peak = childPeakKb(mode, f.path);
    }
    if (peak < 0 || nothing < 0) state.SkipWithError("the child failed");
    state.counters["peak_MB"] = peak / 1024.0;
    state.counters["above_no_picture_MB"] = (peak - nothing) / 1024.0;
}

// The child: load (or not), then print the peak resident size.
int runChild(const char* mode, const char* path) {
    if (std::strlen(path) != 0) {
        if (std::strcmp(mode, "--load") == 0) {
            platform::Picture picture;
            picture.load(QString::fromLocal8Bit(path));
        } else {
            // What the loader did before it had a budget: the reduced decode, nothing else.
            QImageReader::setAllocationLimit(256);
            QImageReader reader(QString::fromLocal8Bit(path));
            const QSize size = reader.size();
            if (size.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
                const double f = std::max(480.0 / size.width(), 640.0 / size.height());
                if (f < 1.0) reader.setScaledSize(size * f);
            }
            reader.read();
        }
    }
    std::printf("%lld\n", peakResidentKb());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && (qstrcmp(argv[1], "--load") == 0 || qstrcmp(argv[1], "--plain") == 0)) {
        return runChild(argv[1], argv[2]);
    }
    const int count = static_cast<int>(fixtures().size());
    for (int mode : {1, 0}) {
        for (int i = 1; i < count; ++i) {
            benchmark::RegisterBenchmark("BM_PeakMemoryOfOneLoad", BM_PeakMemoryOfOneLoad)
                ->Args({i, mode})
                ->ArgNames({"fixture", "loader"})
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
