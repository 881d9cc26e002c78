/*
 * Moves an image from its rest position towards the touch point, at most radius away, and puts it
 * back when the touch ends.
 */
#include "game/framework/eyes.h"

#include <cmath>

std::shared_ptr<eyes> eyes::newEyes(float ex, float ey, float r,
                                    std::shared_ptr<eng::DisplayObject> image) const {
    auto e = std::make_shared<eyes>();
    e->x = ex;
    e->y = ey;
    e->radius = r;
    e->imagerect = std::move(image);
    if (e->imagerect) {
        e->imagerect->x = ex;
        e->imagerect->y = ey;
    }
    return e;
}

void eyes::touch(const eng::TouchEvent& event) {
    if (!imagerect) return;
    eng::DisplayObject& img = *imagerect;
    auto rest = [&] {
        img.x = x;
        img.y = y;
    };
    if (event.phase == "began" || event.phase == "moved") {
        // The pupils' centre at rest, whatever their anchor.
        const float cx = x + (0.5f - img.anchorX) * img.width();
        // Measured from the rest position and not from img.y, so an earlier shift does not move
        // the centre.
        const float cy = y + (0.5f - img.anchorY) * img.height();
        const float dx = event.x - cx, dy = event.y - cy;
        const float d = std::sqrt(dx * dx + dy * dy);
        // With radius 5 and a touch 30 right and 40 down, d is 50 and the shift is 3 and 4. A
        // touch at the very centre goes to rest(), which avoids dividing by zero.
        if (d > radius) {
            img.x = x + radius * dx / d;
            img.y = y + radius * dy / d;
        } else {
            rest();
        }
    } else if (event.phase == "ended") {
        rest();
    }
}
