/*
 * Synthesises three short mono sounds from sine waves and decaying envelopes, two of them with
 * added noise. Each public function fills a buffer of doubles at kSoundRate, passes it through
 * applyFades, and lets toPcm convert it to 16-bit samples. The fades must come first, because
 * toPcm scales by the loudest sample that is left. Levels inside a buffer are therefore only
 * relative, and may go beyond 1.
 */
#include "tools/artgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace artgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A fixed-seed xorshift, so the noise and therefore every file is the same on every run.
class Noise {
public:
    // The state must never be zero, as the shifts and xors would then give zero for good; from a
    // non-zero seed it cannot get there. Results lie strictly between -1 and 1.
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

private:
    uint32_t m_state = 0x2545f491u;
};

std::vector<double> silence(double seconds) {
    return std::vector<double>(static_cast<size_t>(std::lround(seconds * kSoundRate)), 0.0);
}

double timeAt(size_t i) { return static_cast<double>(i) / kSoundRate; }

// Raised-cosine ramps at both ends: the wave starts and ends at zero, so playback never pops.
void applyFades(std::vector<double>& wave, double fadeIn, double fadeOut) {
    // For 0.001 s this is 22 samples: sample 0 has gain 0 and sample 11 has 0.5. A fade of zero
    // samples skips its branch, so nothing is divided by zero.
    const auto in = static_cast<size_t>(fadeIn * kSoundRate);
    const auto out = static_cast<size_t>(fadeOut * kSoundRate);
    for (size_t i = 0; i < wave.size(); ++i) {
        double gain = 1.0;
        if (i < in) {
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) /
                                         static_cast<double>(in));
        }
        const size_t fromEnd = wave.size() - 1 - i;
        if (fromEnd < out) {
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEnd) /
                                         static_cast<double>(out));
        }
        wave[i] *= gain;
    }
}

PcmSound toPcm(const std::vector<double>& wave, double peak) {
    double loudest = 0.0;
    for (double v : wave) {
        loudest = std::max(loudest, std::abs(v));
    }
    // A silent wave gets scale 0 instead of a division by zero. Otherwise the loudest sample lands
    // on the peak: 0.45 becomes 14745.
    const double scale = loudest > 0.0 ? peak / loudest : 0.0;
    PcmSound sound;
    sound.sampleRate = kSoundRate;
    sound.samples.reserve(wave.size());
    for (double v : wave) {
        const double clamped = std::clamp(v * scale, -1.0, 1.0);
        sound.samples.push_back(static_cast<int16_t>(std::lround(clamped * 32767.0)));
    }
    return sound;
}

}  // namespace

PcmSound synthMoveTick() {
    std::vector<double> wave = silence(0.050);
    Noise noise;
    // This is a one-pole low-pass filter: each sample moves 35 percent of the way towards the new
    // noise value, which dulls the hiss. The noise dies away in 2 ms steps against 9 ms for the
    // tone, so it only colours the attack.
    double smoothed = 0.0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = timeAt(i);
        // A short wooden knock: a damped 1.4 kHz tone with a faint brush of softened noise.
        smoothed += 0.35 * (noise.next() - smoothed);
        const double tone = std::sin(kTwoPi * 1400.0 * t) + 0.3 * std::sin(kTwoPi * 2650.0 * t);
        wave[i] = tone * std::exp(-t / 0.009) + 0.4 * smoothed * std::exp(-t / 0.002);
    }
    applyFades(wave, 0.001, 0.010);
    return toPcm(wave, 0.45);
}

PcmSound synthClickThud() {
    std::vector<double> wave = silence(0.085);
    Noise noise;
    double smoothed = 0.0;
    double phase = 0.0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const double t = timeAt(i);
        // A low tone falling from 210 Hz to 95 Hz, with a muffled noise burst at the start.
        const double frequency = 95.0 + 115.0 * std::exp(-t / 0.015);
        // The phase is summed sample by sample because the pitch changes; multiplying the current
        // frequency by t would bend the pitch wrongly. After 15 ms the frequency is about 137 Hz.
        phase += kTwoPi * frequency / kSoundRate;
        smoothed += 0.12 * (noise.next() - smoothed);
        wave[i] = std::sin(phase) * std::exp(-t / 0.022) + 1.6 * smoothed * std::exp(-t / 0.006);
    }
    applyFades(wave, 0.0015, 0.015);
    return toPcm(wave, 0.65);
}

PcmSound synthFinishChime() {
    std::vector<double> wave = silence(1.100);
    // C6, E6, G6, C7: a major arpeggio going up, each note a small bell.
    struct Note {
        double frequency;
        double start;
        double decay;
    };
    const Note notes[] = {
        {1046.50, 0.00, 0.22}, {1318.51, 0.13, 0.22}, {1567.98, 0.26, 0.24}, {2093.00, 0.39, 0.32}};
    for (const Note& note : notes) {
        const auto first = static_cast<size_t>(note.start * kSoundRate);
        for (size_t i = first; i < wave.size(); ++i) {
            const double t = timeAt(i - first);
            // Notes start while earlier ones still ring, so each needs its own 4 ms ramp to avoid
            // a click; applyFades only treats the ends of the whole wave.
            const double attack = std::min(1.0, t / 0.004);
            const double f = note.frequency;
            const double bell = std::sin(kTwoPi * f * t) +
                                0.30 * std::sin(kTwoPi * 2.0 * f * t) * std::exp(-t / 0.08) +
                                0.12 * std::sin(kTwoPi * 3.01 * f * t) * std::exp(-t / 0.05);
            wave[i] += attack * bell * std::exp(-t / note.decay);
        }
    }
    // The last note still has about a tenth of its strength at the end, hence the long fade-out.
    applyFades(wave, 0.002, 0.120);
    return toPcm(wave, 0.70);
}

}  // namespace artgen
