#pragma once
#include "engine/display/Point.h"

namespace eng {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise on a y-down screen.
    static Affine rotate(float degrees);

    // (this * o)(p) == this(o(p)).
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point apply(float x, float y) const { return apply(Point{x, y}); }
    // The inverse map; a singular map (a zero scale) inverts to one that sends everything
    // far away, so hit tests on it fail instead of dividing by zero.
    Affine inverse() const;
};

}  // namespace eng
