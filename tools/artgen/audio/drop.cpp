#include "drop.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zolvy::audio {
namespace {

// One blip: exponential pitch rise, a 2 ms attack and an exponential decay.
void addBlip(Audio& a, double at_s, double gain, double f0, double f1, double glide, double decay) {
    const auto start = static_cast<std::size_t>(at_s * a.rate);
    double phase = 0.0;
    for (std::size_t i = start; i < a.samples.size(); ++i) {
        const double t = static_cast<double>(i - start) / a.rate;
        const double f = f1 + (f0 - f1) * std::exp(-t / glide);
        phase += 2.0 * std::numbers::pi * f / a.rate;
        const double env = (1.0 - std::exp(-t / 0.002)) * std::exp(-t / decay);
        // A touch of the octave gives the bloop its watery body.
        const double v = std::sin(phase) + 0.18 * std::sin(2.0 * phase + 0.5);
        a.samples[i] += static_cast<float>(gain * env * v);
    }
}

}  // namespace

DropVoice dropVoice(int number) {
    switch (number) {
        case 1:
            return {420.0, 1150.0, 0.030, 0.050, 0.30, 0.25};
        case 2:
            return {520.0, 1500.0, 0.024, 0.042, 0.28, 0.0};
        case 3:
            return {340.0, 960.0, 0.036, 0.060, 0.34, 0.35};
        default:
            throw std::runtime_error("drop voices are 1 to 3");
    }
}

Audio synthDrop(const DropVoice& v, int rate) {
    Audio a;
    a.rate = rate;
    a.channels = 1;
    a.samples.assign(static_cast<std::size_t>(v.length_s * rate), 0.0f);
    addBlip(a, 0.0, 1.0, v.start_hz, v.end_hz, v.glide_s, v.decay_s);
    if (v.plip > 0.0)
        addBlip(a, 0.085, v.plip, v.start_hz * 1.5, v.end_hz * 1.4, v.glide_s * 0.7,
                v.decay_s * 0.6);
    // Fade the last 20 ms to true silence so the file ends without a click.
    const auto fade = static_cast<std::size_t>(0.02 * rate);
    for (std::size_t i = 0; i < fade && i < a.samples.size(); ++i)
        a.samples[a.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return a;
}

}  // namespace zolvy::audio
