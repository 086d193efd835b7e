#pragma once

#include "tools/artgen/WavFile.h"

namespace artgen {

inline constexpr int kSoundRate = 22050;

PcmSound synthMoveTick();     // a soft tick, about 50 ms
PcmSound synthClickThud();    // a dull thud for a refused click, about 80 ms
PcmSound synthFinishChime();  // four rising bell notes, about 1.1 s

}  // namespace artgen
