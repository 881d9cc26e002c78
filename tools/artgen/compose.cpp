#include "tools/artgen/compose.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// The mask's value at a point in its own pixels, clamped to its edges like a GL texture.
double sampleBilinear(const Gray& m, double u, double v) {
    u = std::clamp(u - 0.5, 0.0, double(m.w - 1));
    v = std::clamp(v - 0.5, 0.0, double(m.h - 1));
    const int x0 = int(u), y0 = int(v);
    const int x1 = std::min(x0 + 1, m.w - 1), y1 = std::min(y0 + 1, m.h - 1);
    const double fx = u - x0, fy = v - y0;
    const double top = m.at(x0, y0) * (1 - fx) + m.at(x1, y0) * fx;
    const double bottom = m.at(x0, y1) * (1 - fx) + m.at(x1, y1) * fx;
    return (top * (1 - fy) + bottom * fy) / 255.0;
}

// White at the mask's alpha, as the engine draws a touch mask, scaled over w * scale pixels.
Rgba whiteMask(const Gray& m, int scale) {
    Rgba out(m.w * scale, m.h * scale);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const auto a = uint32_t(
                std::lround(255 * sampleBilinear(m, (x + 0.5) / scale, (y + 0.5) / scale)));
            out.px[size_t(y) * out.w + x] = a << 24 | a << 16 | a << 8 | a;
        }
    return out;
}

}  // namespace

Rgba composeCovered(const Rgba& picture, const Rgba& atlas, int scale,
                    const std::vector<PlacedPiece>& pieces) {
    Rgba out = picture;
    for (const auto& p : pieces) {
        if (p.mask && p.mask->w > 0 && p.mask->h > 0)
            over(out, whiteMask(*p.mask, scale), p.x * scale, p.y * scale);
        over(out, atlas, p.x * scale, p.y * scale, p.frame.x * scale, p.frame.y * scale,
             p.frame.w * scale, p.frame.h * scale);
    }
    return out;
}

}  // namespace artgen
