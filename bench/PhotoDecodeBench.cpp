// A stored 24-megapixel photo, decoded at candidate sizes and drawn as the board (240 x 320)
// and the preview (144 x 192). Time covers the decode and both draws; the counters give how
// far each drawing is from the whole photo decoded and smoothed to the same size, in levels
// per channel (0..255): the mean over all pixels and the largest single difference.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "DetailedPhoto.h"
#include "platform/Picture.h"

namespace {

constexpr QSize kBoard(240, 320);
constexpr QSize kPreview(144, 192);

struct Photo {
    const char* name;
    int width, height;
};
constexpr Photo kPhotos[] = {{"landscape", 6000, 4000}, {"portrait", 4000, 6000}};

const QTemporaryDir& photoDir() {
    static const QTemporaryDir dir;
    return dir;
}

QString photoPath(const Photo& photo) {
    static std::map<QString, QString> written;
    const QString name = QString::fromLatin1(photo.name);
    auto it = written.find(name);
    if (it == written.end()) {
        const QString path = photoDir().filePath(name + QStringLiteral(".jpg"));
        if (!bench::writeDetailedPhoto(path, photo.width, photo.height)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        it = written.emplace(name, path).first;
    }
    return it->second;
}

// The board and the preview as the game draws them: on a white 32-bit surface, with
// smoothing whenever the picture is not already of the surface's size.
struct Drawn {
    QImage board, preview;
};

QImage drawOne(const QImage& decoded, QSize size) {
    QImage surface(size, QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (decoded.size() == size) {
        painter.drawImage(0, 0, decoded);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0,
                          decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return surface;
}

Drawn drawBoth(const QImage& decoded) {
    return {drawOne(decoded, kBoard), drawOne(decoded, kPreview)};
}

// The game's loader's decode, smoothed to each size as the board and preview take it.
Drawn drawBoth(const platform::Picture& picture) {
    return {drawOne(picture.smoothed(kBoard), kBoard),
            drawOne(picture.smoothed(kPreview), kPreview)};
}

struct Difference {
    double mean = 0;
    int largest = 0;
};

Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    if (a.size() != b.size()) return {255, 255};
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channels[3] = {std::abs(qRed(pa[x]) - qRed(pb[x])),
                                     std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                     std::abs(qBlue(pa[x]) - qBlue(pb[x]))};
            for (int c : channels) {
                sum += c;
                d.largest = std::max(d.largest, c);
            }
        }
    }
    d.mean = sum / (3.0 * a.width() * a.height());
    return d;
}

// The whole photo, decoded at full size and smoothed down: what every candidate is held to.
const Drawn& reference(const Photo& photo) {
    static std::map<QString, Drawn> drawn;
    const QString name = QString::fromLatin1(photo.name);
    auto it = drawn.find(name);
    if (it == drawn.end()) {
        QImageReader reader(photoPath(photo));
        reader.setAutoTransform(false);
        it = drawn.emplace(name, drawBoth(reader.read())).first;
    }
    return it->second;
}

// A decode through Qt's reader at a size in proportion to the photo that covers `needed`.
QImage decodeCovering(const QString& path, QSize needed) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    const double factor =
        std::max(double(needed.width()) / size.width(), double(needed.height()) / size.height());
    if (factor < 1.0) {
        reader.setScaledSize(QSize(static_cast<int>(std::ceil(size.width() * factor)),
                                   static_cast<int>(std::ceil(size.height() * factor))));
    }
    return reader.read();
}

QImage decodeWhole(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read();
}

void report(benchmark::State& state, const Photo& photo, const Drawn& drawn, QSize decoded) {
    const Drawn& expected = reference(photo);
    const Difference board = compare(drawn.board, expected.board);
    const Difference preview = compare(drawn.preview, expected.preview);
    state.counters["decoded_w"] = decoded.width();
    state.counters["decoded_h"] = decoded.height();
    state.counters["board_mean"] = board.mean;
    state.counters["board_max"] = board.largest;
    state.counters["preview_mean"] = preview.mean;
    state.counters["preview_max"] = preview.largest;
}

// Candidates read through Qt directly: the whole photo, the earlier rule (at least twice the
// board, in proportion) and the board itself in proportion (Qt's decoder step plus smoothing).
void BM_DecodeWithReader(benchmark::State& state, const Photo& photo,
                         std::function<QImage(const QString&)> decode) {
    const QString path = photoPath(photo);
    reference(photo);
    QImage decoded;
    Drawn drawn;
    for (auto _ : state) {
        decoded = decode(path);
        drawn = drawBoth(decoded);
        benchmark::DoNotOptimize(drawn.board.constBits());
    }
    report(state, photo, drawn, decoded.size());
}

// The game's own loader, as it ships.
void BM_DecodeWithLoader(benchmark::State& state, const Photo& photo) {
    const QString path = photoPath(photo);
    reference(photo);
    QSize decoded;
    Drawn drawn;
    for (auto _ : state) {
        platform::Picture picture;
        if (!picture.load(path)) {
            state.SkipWithError("the loader refused the photo");
            return;
        }
        drawn = drawBoth(picture);
        decoded = picture.image().size();
        benchmark::DoNotOptimize(drawn.board.constBits());
    }
    report(state, photo, drawn, decoded);
}

void registerAll() {
    for (const Photo& photo : kPhotos) {
        const std::string suffix = std::string("/") + photo.name;
        const auto reader = [&](const char* name, std::function<QImage(const QString&)> decode) {
            benchmark::RegisterBenchmark((name + suffix).c_str(), BM_DecodeWithReader, photo,
                                         decode)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        };
        reader("whole", decodeWhole);
        reader("twice_board", [](const QString& p) { return decodeCovering(p, kBoard * 2); });
        reader("board_in_proportion", [](const QString& p) { return decodeCovering(p, kBoard); });
        benchmark::RegisterBenchmark(("loader" + suffix).c_str(), BM_DecodeWithLoader, photo)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
