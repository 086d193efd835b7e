#pragma once

#include <QImage>

namespace artgen {

// The sample pictures shipped in Pics/. Each has shapes and colour areas spread over the whole
// frame, so every tile of any grid shows something a player can place.
QImage drawValley();    // 240 x 320: sky, sun, mountains, a house and a meadow
QImage drawMosaic();    // 240 x 320: a tiled geometric pattern in flat colours (for GIF)
QImage drawReef();      // 240 x 320: fish and coral under water
QImage drawSpectrum();  // 480 x 360: a colour field with numbered plates

}  // namespace artgen
