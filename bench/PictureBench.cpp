// A 24-megapixel photo: loading and dealing it, from the file and from its reduced copy, against
// a plain full-size decode, and the memory that a loaded photo keeps compared with a board-size
// picture.
#include <benchmark/benchmark.h>

#include <QImageReader>
#include <optional>

#include "BenchBoard.h"
#include "platform/PictureCache.h"

namespace bench {
namespace {

void BM_PhotoLoadAndDeal(benchmark::State& state) {
    const QString& photo = photoPicture();
    BenchBoard b;
    for (auto _ : state) {
        b.dealPicture(photo, 4, 3);
        benchmark::DoNotOptimize(b.renderer.board().constBits());
    }
}
BENCHMARK(BM_PhotoLoadAndDeal)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same photo at the next start: read from the reduced copy that its load kept, then dealt.
void BM_PhotoFromCopyAndDeal(benchmark::State& state) {
    const QString& photo = photoPicture();
    BenchBoard b;
    const platform::PictureCache cache(benchDir().filePath(QStringLiteral("cache")));
    platform::Picture picture;
    platform::FileStamp stamp;
    if (!picture.load(photo, &stamp)) qFatal("cannot load %s", qPrintable(photo));
    const platform::PictureCopyKey key{photo, stamp, b.renderer.pictureSizes(),
                                       b.renderer.devicePixelRatio()};
    picture.prepare(key.sizes);
    if (!cache.store(key, picture)) {
        state.SkipWithError("cannot write the copy");
        return;
    }
    double copyBytes = 0;
    for (auto _ : state) {
        std::optional<platform::Picture> copy = cache.fetch(key);
        if (!copy) {
            state.SkipWithError("the copy was not read");
            break;
        }
        copyBytes = 0;
        for (const QImage& image : copy->prepared()) copyBytes += double(image.sizeInBytes());
        b.dealPicture(std::move(*copy), 4, 3);
        benchmark::DoNotOptimize(b.renderer.board().constBits());
    }
    state.counters["picture_MB"] = copyBytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_PhotoFromCopyAndDeal)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PhotoFullDecode(benchmark::State& state) {
    const QString& photo = photoPicture();
    for (auto _ : state) {
        QImageReader reader(photo);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PhotoFullDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

// Memory held once a picture is loaded and dealt: the decoded picture's own bytes, and how
// much the process grew. Arg: 1 for the photo, 0 for a 240 x 320 picture.
void BM_MemoryAfterLoad(benchmark::State& state) {
    const QString& path = state.range(0) ? photoPicture() : boardSizePicture();
    double pictureBytes = 0;
    double residentGrowth = 0;
    for (auto _ : state) {
        const long long before = residentBytes();
        BenchBoard b;
        b.dealPicture(path, 4, 3);
        residentGrowth = static_cast<double>(residentBytes() - before);
        // The board's own copy is private; a second load shows what one picture keeps.
        platform::Picture picture;
        picture.load(path);
        pictureBytes = static_cast<double>(picture.image().sizeInBytes());
    }
    constexpr double kMb = 1024.0 * 1024.0;
    state.counters["picture_MB"] = pictureBytes / kMb;
    state.counters["rss_growth_MB"] = residentGrowth / kMb;
}
BENCHMARK(BM_MemoryAfterLoad)
    ->ArgName("photo")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
