/*
 * Finds a frame by its number and scales its rectangle from sheet units to the texture's.
 */
#include "engine/gfx/ImageSheet.h"

#include <cmath>

namespace eng {

ImageSheet::ImageSheet(std::shared_ptr<Texture> tex, std::vector<FrameRect> frames, int sheetW,
                       int sheetH)
    : tex_(std::move(tex)), frames_(std::move(frames)), sheetW_(sheetW), sheetH_(sheetH) {
    // A sheet size that is not given falls back to the texture's own, a scale of 1.
    if (tex_ && sheetW_ <= 0) sheetW_ = tex_->width();
    if (tex_ && sheetH_ <= 0) sheetH_ = tex_->height();
}

const FrameRect* ImageSheet::frame(int n) const {
    if (n < 1 || n > numFrames()) return nullptr;
    return &frames_[std::size_t(n - 1)];
}

FrameRect ImageSheet::texelRect(int n) const {
    const FrameRect* f = frame(n);
    if (!f || !tex_ || sheetW_ <= 0 || sheetH_ <= 0) return {};
    // On a sheet 100 wide with a texture 200 wide, x = 25 and width = 10 become 50 and 20.
    double sx = double(tex_->width()) / sheetW_, sy = double(tex_->height()) / sheetH_;
    return {int(std::lround(f->x * sx)), int(std::lround(f->y * sy)),
            int(std::lround(f->width * sx)), int(std::lround(f->height * sy))};
}

}  // namespace eng
