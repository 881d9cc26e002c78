#pragma once
#include <memory>

#include "engine/display/BlendMode.h"
#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"
#include "engine/gfx/FrameRect.h"
#include "engine/gfx/Texture.h"

namespace eng {

// A texture region shown at a display size. Colour = texture * fill colour * (1 + brightness
// intensity): the brightness lifts what the picture shows, in its tint, and leaves its dark
// line work dark (drawn as a second, additive pass of the same texture).
class Image : public DisplayObject {
  public:
    // src in texture pixels; w, h the display size.
    Image(std::shared_ptr<Texture> tex, FrameRect src, float w, float h);

    float width() const override { return w_; }
    float height() const override { return h_; }
    void setWidth(float w) override { w_ = w; }
    void setHeight(float h) override { h_ = h; }

    void setFillColor(float r, float g, float b, float a = 1) { fill_ = {r, g, b, a}; }
    Color fillColor() const { return fill_; }
    void setBrightness(float intensity) { brightness_ = intensity; }
    void clearEffect() { brightness_ = 0; }
    float brightness() const { return brightness_; }
    BlendMode blendMode = BlendMode::Normal;

    const std::shared_ptr<Texture>& texture() const { return tex_; }
    const FrameRect& source() const { return src_; }

    void draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) override;
    bool drawsOpaque(float parentAlpha) const override {
        return isVisible && tex_ && parentAlpha * alpha >= 1 && fill_.a >= 1 &&
               blendMode == BlendMode::Normal && !mask();
    }

  protected:
    void setSource(std::shared_ptr<Texture> tex, FrameRect src);
    void maskChanged() override { masked_.reset(); }

  private:
    std::shared_ptr<Texture> tex_;
    FrameRect src_;
    float w_, h_;
    Color fill_;
    float brightness_ = 0;
    // The texture region multiplied by the mask, made on first masked draw.
    std::shared_ptr<Texture> masked_;
    FrameRect maskedFor_;
    std::uint64_t maskedSerial_ = 0;
};

}  // namespace eng
