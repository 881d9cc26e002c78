#include "tools/artgen/mask.h"

namespace artgen {

namespace {

// True when every pixel of [x0, x1] x [y0, y1] lies inside `g` and is fully opaque.
bool opaqueBox(const Gray& g, int x0, int y0, int x1, int y1) {
    if (x0 < 0 || y0 < 0 || x1 >= g.w || y1 >= g.h) return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (g.at(x, y) != 255) return false;
    return true;
}

}  // namespace

Gray touchMask(const Gray& cover1, const Gray& cover2, int w, int h) {
    Gray m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (opaqueBox(cover1, x - 1, y - 1, x + 1, y + 1) &&
                opaqueBox(cover2, 2 * x - 2, 2 * y - 2, 2 * x + 3, 2 * y + 3))
                m.at(x, y) = 255;
    return m;
}

}  // namespace artgen
