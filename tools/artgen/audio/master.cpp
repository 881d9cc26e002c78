/*
 * Works in place on interleaved samples, where a frame holds one sample for each channel. A render
 * is folded or trimmed to length first and scaled last, because folding adds samples together and
 * can raise the peak.
 */
#include "master.hpp"

#include <algorithm>
#include <cmath>

namespace zolvy::audio {

void foldLoop(Audio& a, std::size_t loop_frames) {
    const std::size_t n = loop_frames * a.channels;
    if (a.samples.size() < n) a.samples.resize(n, 0.0f);
    // The modulo lets a ring-out longer than the loop wrap again: with n = 4, sample 9 lands on
    // sample 1.
    for (std::size_t i = n; i < a.samples.size(); ++i) a.samples[(i - n) % n] += a.samples[i];
    a.samples.resize(n);
}

void trimTail(Audio& a, std::size_t min_frames) {
    const float threshold = 0.001f;  // -60 dBFS
    std::size_t last = 0;
    for (std::size_t i = 0; i < a.samples.size(); ++i)
        if (std::fabs(a.samples[i]) > threshold) last = i / a.channels;
    const std::size_t fade = static_cast<std::size_t>(a.rate) / 20;
    const std::size_t frames = std::min(a.frames(), std::max(min_frames, last + 1 + fade));
    a.samples.resize(frames * a.channels);
    const std::size_t start = frames > fade ? frames - fade : 0;
    for (std::size_t f = start; f < frames; ++f) {
        const float g = static_cast<float>(frames - f) / static_cast<float>(frames - start + 1);
        for (int c = 0; c < a.channels; ++c) a.samples[f * a.channels + c] *= g;
    }
}

void normalise(Audio& a, double peak_db) {
    float peak = 0.0f;
    for (float s : a.samples) peak = std::max(peak, std::fabs(s));
    // Silence has no peak to divide by, so it stays as it is.
    if (peak <= 0.0f) return;
    const auto gain = static_cast<float>(std::pow(10.0, peak_db / 20.0) / peak);
    for (float& s : a.samples) s *= gain;
}

}  // namespace zolvy::audio
