#pragma once
// A camera-sized photo with the kinds of detail that tell decoders and scalers apart.
#include <QImage>
#include <QString>

namespace bench {

// Smooth light, sharp rings whose spacing shrinks from coarse to a few pixels, fine diagonal
// stripes, a band of small high-contrast blocks and a grain of noise over everything.
QImage detailedPhoto(int width, int height);

// Smooth gradients with a grain of noise: as hard for a JPEG encoder and decoder as a photo,
// and quick to make at any size.
QImage grainyGradient(int width, int height);

// Writes the photo as a quality-90 JPEG, the way a camera picture reaches the game.
// Returns false when the file cannot be written.
bool writeDetailedPhoto(const QString& path, int width, int height);

}  // namespace bench
