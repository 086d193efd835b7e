#include "DetailedPhoto.h"

#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace bench {

namespace {

int clamp(int v) { return std::clamp(v, 0, 255); }

}  // namespace

QImage detailedPhoto(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return image;

    // Light that changes slowly across the frame: one table per axis keeps it cheap.
    std::vector<int> columnLight(width), rowLight(height);
    for (int x = 0; x < width; ++x) {
        columnLight[x] = static_cast<int>(60 * std::sin(x * 2.6 * std::numbers::pi / width));
    }
    for (int y = 0; y < height; ++y) {
        rowLight[y] = static_cast<int>(50 * std::cos(y * 1.7 * std::numbers::pi / height));
    }

    const double shorter = std::min(width, height);
    const double cx = width * 0.62;
    const double cy = height * 0.42;
    const double ringRadius = shorter * 0.40;
    // Ring phase grows with the square of the distance, so the spacing falls to about
    // 5 pixels at the outer edge: every scale between coarse and fine is present.
    const double chirp = std::numbers::pi * ringRadius / 5.0;
    const int bandTop = height / 8;
    const int bandBottom = bandTop + height / 10;
    const int blockSize = std::max(3, static_cast<int>(shorter / 150));

    std::uint32_t noise = 2463534242u;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const bool inBand = y >= bandTop && y < bandBottom;
        for (int x = 0; x < width; ++x) {
            int r = 120 + columnLight[x] + rowLight[y] / 2;
            int g = 110 + rowLight[y] - columnLight[x] / 3;
            int b = 100 + (columnLight[x] + rowLight[y]) / 2;

            const double dx = x - cx;
            const double dy = y - cy;
            const double d = std::sqrt(dx * dx + dy * dy) / ringRadius;
            if (d < 1.0) {
                const int ring = std::sin(chirp * d * d) > 0 ? 45 : -45;
                r += ring;
                g += ring / 2;
                b -= ring;
            } else if (x < width / 3 && y > height / 2) {
                // Fine diagonal stripes, 8 pixels apart across, with hard edges.
                const int stripe = ((x + 2 * y) / 4) % 2 ? 35 : -35;
                r += stripe;
                g += stripe;
                b += stripe;
            }
            if (inBand) {
                // Small blocks in a pseudo-random pattern of dark and bright, like text or foliage.
                const std::uint32_t cell = static_cast<std::uint32_t>(x / blockSize) * 73856093u ^
                                           static_cast<std::uint32_t>(y / blockSize) * 19349663u;
                const int tone = (cell >> 7) % 3 == 0 ? -70 : 50;
                r += tone;
                g += tone;
                b += tone / 2;
            }
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int grain = static_cast<int>(noise % 25) - 12;
            line[x] = qRgb(clamp(r + grain), clamp(g + grain), clamp(b + grain));
        }
    }
    return image;
}

QImage grainyGradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int grain = static_cast<int>((noise >> 24) % 32) - 16;
            line[x] = qRgb((x * 255 / width + grain) & 0xFF, (y * 255 / height + grain) & 0xFF,
                           ((x + y) * 255 / (width + height) - grain) & 0xFF);
        }
    }
    return image;
}

bool writeDetailedPhoto(const QString& path, int width, int height) {
    const QImage photo = detailedPhoto(width, height);
    if (photo.isNull()) return false;
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    return writer.write(photo);
}

}  // namespace bench
