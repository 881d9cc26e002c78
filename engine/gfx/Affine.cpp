#include "engine/gfx/Affine.h"

#include <cmath>
#include <numbers>

namespace eng {

Affine Affine::rotate(float degrees) {
    if (degrees == 0) return {};
    double r = double(degrees) * std::numbers::pi / 180.0;
    float c = float(std::cos(r)), s = float(std::sin(r));
    // y grows downwards, so a positive angle turns clockwise on screen.
    return {c, s, -s, c, 0, 0};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 1e30f, 1e30f};
    float id = 1.0f / det;
    Affine r;
    r.a = d * id;
    r.b = -b * id;
    r.c = -c * id;
    r.d = a * id;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace eng
