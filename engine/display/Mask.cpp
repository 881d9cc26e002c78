/*
 * Looks up a mask's luminance by nearest pixel, from coordinates stretched over 0..1.
 */
#include "engine/display/Mask.h"

#include <algorithm>
#include <cmath>

namespace eng {

Mask::Mask(int w, int h, std::vector<std::uint8_t> lum, std::shared_ptr<Texture> alphaTex,
           std::string path)
    : w_(w), h_(h), lum_(std::move(lum)), tex_(std::move(alphaTex)), path_(std::move(path)) {}

float Mask::valueAt(float u, float v) const {
    // Written as a negation so that NaN coordinates also give 0.
    if (w_ <= 0 || h_ <= 0 || !(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return 0;
    // u = 1 would land one past the row: with w_ = 4 it gives 4, cut to 3.
    int px = std::min(w_ - 1, int(std::floor(u * float(w_))));
    int py = std::min(h_ - 1, int(std::floor(v * float(h_))));
    return float(lum_[std::size_t(py) * std::size_t(w_) + std::size_t(px)]) / 255.0f;
}

}  // namespace eng
