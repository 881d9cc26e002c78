/*
 * Turns a touch that begins on the layer into a hit on one particle: the listener asks bubbleAt
 * for the bubble there and passes it to the handler, whose answer decides whether the touch counts
 * as taken.
 */
#include "game/painting/bubbletouch.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"

BubbleTouchLayer::BubbleTouchLayer(eng::ParticleSystem* ps, std::string emitter, Handler onTouch)
    : ps_(ps), emitter_(std::move(emitter)) {
    addTouchListener([this, onTouch = std::move(onTouch)](eng::TouchEvent& e) {
        if (e.phase != "began" || !onTouch) return false;
        eng::Particle* p = bubbleAt(e.x, e.y);
        return p ? onTouch(*p, e) : false;
    });
}

eng::DisplayObject::Bounds BubbleTouchLayer::localRect() const {
    // Wide enough for any letterbox margin.
    return {-2000, -2000, 2800, 2480};
}

eng::Particle* BubbleTouchLayer::bubbleAt(float cx, float cy) const {
    if (!ps_) return nullptr;
    // Testing before lowering lets the unsigned index stop at 0. Higher slots are asked first and
    // win where bubbles overlap.
    for (std::size_t i = ps_->maxParticles(); i-- > 0;) {
        eng::Particle* p = ps_->particleAt(i);
        if (!p || p->emitter() != emitter_ || p->alpha() <= 0) continue;
        // Round bubbles: a touch inside the drawn circle pops it.
        const float r = std::max(p->width(), p->height()) / 2;
        const float dx = cx - p->x, dy = cy - p->y;
        if (dx * dx + dy * dy <= r * r) return p;
    }
    return nullptr;
}
