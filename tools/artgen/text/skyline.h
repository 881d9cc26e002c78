// Packs rectangles into a texture of fixed size: skyline, bottom-left rule.
#pragma once

#include <optional>
#include <vector>

namespace textgen {

struct Size {
    int w = 0, h = 0;
};
struct Place {
    int x = 0, y = 0;
};

// Places every rectangle inside a w x h texture with `border` pixels free along the edges and
// at least `gap` pixels between rectangles. Nothing when they do not all fit.
std::optional<std::vector<Place>> packSkyline(const std::vector<Size>& rects, int w, int h,
                                              int border = 2, int gap = 2);

}  // namespace textgen
