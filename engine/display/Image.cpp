/*
 * Draws a texture region as a quad at the display size, with the object's mask and brightness
 * applied. draw first picks the picture: the texture itself or, under a mask, a copy that
 * composeMasked builds on the CPU and the object caches in masked_. It then records one quad, and
 * a second additive one when brightness is positive. The cached copy is tied to the texture's
 * serial and the source rectangle, so a change of either rebuilds it at the next masked draw.
 */
#include "engine/display/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/RenderContext.h"

namespace eng {

Image::Image(std::shared_ptr<Texture> tex, FrameRect src, float w, float h)
    : tex_(std::move(tex)), src_(src), w_(w), h_(h) {}

// masked_ can stay as it is here: draw compares the serial and rectangle it was made for and
// notices the change.
void Image::setSource(std::shared_ptr<Texture> tex, FrameRect src) {
    tex_ = std::move(tex);
    src_ = src;
}

namespace {
// The source region, at the texture's own resolution, with each pixel's alpha multiplied
// by the mask stretched over it; w x h is its size in pixels.
std::vector<std::uint8_t> composeMasked(const Texture& tex, const FrameRect& src, const Mask& m,
                                        int w, int h) {
    const auto& px = tex.pixels();
    std::vector<std::uint8_t> out(std::size_t(w) * h * 4, 0);
    // Without pixels to read the result stays fully clear, so a masked image then shows nothing.
    if (px.empty() || tex.width() <= 0 || tex.height() <= 0) return out;
    const int pw = tex.pixelWidth(), ph = tex.pixelHeight();
    // Pixels per texture unit: 200 pixels over 100 units give 2, so src.x = 10 starts at pixel 20.
    const double kx = double(pw) / tex.width(), ky = double(ph) / tex.height();
    for (int y = 0; y < h; ++y) {
        int sy = int(src.y * ky) + y;
        if (sy < 0 || sy >= ph) continue;
        float v = (float(y) + 0.5f) / float(h);
        for (int x = 0; x < w; ++x) {
            int sx = int(src.x * kx) + x;
            if (sx < 0 || sx >= pw) continue;
            const std::uint8_t* s = &px[(std::size_t(sy) * pw + sx) * 4];
            std::uint8_t* d = &out[(std::size_t(y) * w + x) * 4];
            // Sampled at pixel centres: with w = 4 the u values are 0.125, 0.375, 0.625 and 0.875.
            float k = m.valueAt((float(x) + 0.5f) / float(w), v);
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = std::uint8_t(float(s[3]) * k + 0.5f);
        }
    }
    return out;
}
}  // namespace

void Image::draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) {
    float a = parentAlpha * alpha;
    if (!isVisible || a <= 0 || !tex_) return;
    Affine m = drawTransform(parentWorld);
    Point c[4] = {m.apply(0, 0), m.apply(w_, 0), m.apply(w_, h_), m.apply(0, h_)};

    const Texture* tex = tex_.get();
    FrameRect src = src_;
    if (mask()) {
        if (!masked_ || maskedSerial_ != tex_->serial() || maskedFor_.x != src_.x ||
            maskedFor_.y != src_.y || maskedFor_.width != src_.width ||
            maskedFor_.height != src_.height) {
            int w = std::max(1, int(std::lround(src_.width * double(tex_->pixelWidth()) /
                                                std::max(1, tex_->width()))));
            int h = std::max(1, int(std::lround(src_.height * double(tex_->pixelHeight()) /
                                                std::max(1, tex_->height()))));
            masked_ = rc.createTexture(w, h, composeMasked(*tex_, src_, *mask(), w, h));
            maskedSerial_ = tex_->serial();
            maskedFor_ = src_;
        }
        // A failed build draws nothing rather than the unmasked picture, and is tried again at the
        // next draw.
        if (!masked_) return;
        tex = masked_.get();
        src = {0, 0, masked_->width(), masked_->height()};
    }
    Color col{fill_.r, fill_.g, fill_.b, fill_.a * a};
    rc.drawQuad(*tex, src, c, col, blendMode);
    if (brightness_ > 0) {
        // The picture once more, added: its light parts lighten, its dark lines stay dark.
        const Color lift{col.r * brightness_, col.g * brightness_, col.b * brightness_, col.a};
        rc.drawQuad(*tex, src, c, lift, BlendMode::Add);
    }
}

}  // namespace eng
