// A loaded SVG drawing that renders whole or one element at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/artgen/raster.h"

typedef struct _RsvgHandle RsvgHandle;

namespace artgen {

class Svg {
  public:
    // `name` is used in error messages only.
    Svg(const std::string& bytes, const std::string& name);
    ~Svg();
    Svg(const Svg&) = delete;
    Svg& operator=(const Svg&) = delete;

    // The viewBox, or the intrinsic size when there is none.
    double viewWidth() const { return vbW_; }
    double viewHeight() const { return vbH_; }
    double viewX() const { return vbX_; }
    double viewY() const { return vbY_; }
    bool has(const std::string& id) const;
    // Element ids in document order, as written in the source.
    const std::vector<std::string>& ids() const { return ids_; }

    Rgba render(int pw, int ph) const;
    Rgba renderLayer(const std::string& id, int pw, int ph) const;
    // The user-space rectangle (x, y, w, h) into pw x ph pixels, drawing beyond the viewBox too;
    // the whole drawing when `id` is empty, else that element alone.
    Rgba renderView(const std::string& id, double x, double y, double w, double h, int pw,
                    int ph) const;

  private:
    RsvgHandle* handle_ = nullptr;
    std::string name_;
    double vbX_ = 0, vbY_ = 0, vbW_ = 0, vbH_ = 0;
    std::vector<std::string> ids_;
};

}  // namespace artgen
