#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Texture.h"

namespace eng {

// A greyscale mask image: white is opaque, black is transparent. It is stretched over the
// rectangle of the object that carries it, for drawing and for touches.
class Mask {
  public:
    // lum: w*h bytes of luminance, row by row. alphaTex: white with alpha = luminance.
    Mask(int w, int h, std::vector<std::uint8_t> lum, std::shared_ptr<Texture> alphaTex,
         std::string path);

    int width() const { return w_; }
    int height() const { return h_; }
    const std::string& path() const { return path_; }
    // Luminance 0..1 at (u, v) in 0..1 over the mask; 0 outside it.
    float valueAt(float u, float v) const;
    // Where a touch counts: more than half opaque.
    bool opaqueAt(float u, float v) const { return valueAt(u, v) > 0.5f; }
    const std::vector<std::uint8_t>& luminance() const { return lum_; }
    const std::shared_ptr<Texture>& alphaTexture() const { return tex_; }

  private:
    int w_, h_;
    std::vector<std::uint8_t> lum_;
    std::shared_ptr<Texture> tex_;
    std::string path_;
};

}  // namespace eng
