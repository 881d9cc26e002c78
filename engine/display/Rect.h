#pragma once
#include "engine/display/BlendMode.h"
#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"

namespace eng {

// A filled rectangle with an optional stroke centred on its edge (half inside, half
// outside). Its size is the fill size.
class Rect : public DisplayObject {
  public:
    Rect(float w, float h) : w_(w), h_(h) {}

    float width() const override { return w_; }
    float height() const override { return h_; }
    void setWidth(float w) override { w_ = w; }
    void setHeight(float h) override { h_ = h; }

    void setFillColor(float r, float g, float b, float a = 1) { fill_ = {r, g, b, a}; }
    Color fillColor() const { return fill_; }
    Color strokeColor{0, 0, 0, 1};
    float strokeWidth = 0;
    BlendMode blendMode = BlendMode::Normal;
    void setBrightness(float intensity) { brightness_ = intensity; }
    void clearEffect() { brightness_ = 0; }
    float brightness() const { return brightness_; }

    void draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) override;

  private:
    float w_, h_;
    Color fill_;
    float brightness_ = 0;
};

}  // namespace eng
