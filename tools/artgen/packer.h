// Rectangle packing for sprite sheets: a border at the texture's edges and a gap between frames.
#pragma once

#include <optional>
#include <vector>

namespace artgen {

struct Size {
    int w = 0, h = 0;
};
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Places every item inside a texture of exactly tw x th, or gives nothing when they do not fit.
std::optional<std::vector<Rect>> packFixed(const std::vector<Size>& items, int tw, int th,
                                           int border = 2, int gap = 2);

struct Packed {
    int w = 0, h = 0;
    std::vector<Rect> rects;
};
// Chooses a small texture for the items.
Packed packAuto(const std::vector<Size>& items, int border = 2, int gap = 2);

// True when the rectangles keep `border` from the edges and `gap` between each other.
bool layoutIsClean(const std::vector<Rect>& rects, int tw, int th, int border, int gap);

}  // namespace artgen
