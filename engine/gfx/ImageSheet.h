#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/FrameRect.h"
#include "engine/gfx/Texture.h"

namespace eng {

// A texture cut into frames numbered from 1. Frame rectangles are in sheet content units
// (sheetContentWidth x sheetContentHeight); a larger (@2x) texture maps onto the same ones.
class ImageSheet {
  public:
    ImageSheet(std::shared_ptr<Texture> tex, std::vector<FrameRect> frames, int sheetW, int sheetH);

    int numFrames() const { return int(frames_.size()); }
    // 1-based; nullptr outside 1..numFrames().
    const FrameRect* frame(int n) const;
    // The frame's rectangle in texture pixels.
    FrameRect texelRect(int n) const;
    const std::shared_ptr<Texture>& texture() const { return tex_; }
    int sheetWidth() const { return sheetW_; }
    int sheetHeight() const { return sheetH_; }

  private:
    std::shared_ptr<Texture> tex_;
    std::vector<FrameRect> frames_;
    int sheetW_, sheetH_;
};

}  // namespace eng
