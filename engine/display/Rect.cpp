/*
 * Draws the fill as one quad and the stroke as four thin ones, laid out in the object's own frame
 * and then mapped through its transform, so the stroke turns and scales with the rectangle.
 */
#include "engine/display/Rect.h"

#include "engine/gfx/RenderContext.h"

namespace eng {

void Rect::draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) {
    float a = parentAlpha * alpha;
    if (!isVisible || a <= 0) return;
    Affine m = drawTransform(parentWorld);
    auto quad = [&](float x0, float y0, float x1, float y1, Point out[4]) {
        out[0] = m.apply(x0, y0);
        out[1] = m.apply(x1, y0);
        out[2] = m.apply(x1, y1);
        out[3] = m.apply(x0, y1);
    };
    Point c[4];
    quad(0, 0, w_, h_, c);
    Color col{fill_.r + brightness_, fill_.g + brightness_, fill_.b + brightness_, fill_.a * a};
    // The mask texture is white, so the quad takes the fill colour with the mask's alpha. A mask
    // without that texture gets no fill.
    if (mask() && mask()->alphaTexture()) {
        const Texture& t = *mask()->alphaTexture();
        rc.drawQuad(t, {0, 0, t.width(), t.height()}, c, col, blendMode);
    } else if (!mask()) {
        rc.fillQuad(c, col, blendMode);
    }
    if (strokeWidth > 0 && strokeColor.a > 0) {
        float h = strokeWidth / 2;
        Color sc{strokeColor.r, strokeColor.g, strokeColor.b, strokeColor.a * a};
        Point s[4];
        quad(-h, -h, w_ + h, h, s);  // top
        rc.fillQuad(s, sc, blendMode);
        quad(-h, h_ - h, w_ + h, h_ + h, s);  // bottom
        rc.fillQuad(s, sc, blendMode);
        // The sides stop where the top and bottom strips begin, so a translucent stroke is not
        // blended twice at the corners.
        quad(-h, h, h, h_ - h, s);  // left
        rc.fillQuad(s, sc, blendMode);
        quad(w_ - h, h, w_ + h, h_ - h, s);  // right
        rc.fillQuad(s, sc, blendMode);
    }
}

}  // namespace eng
