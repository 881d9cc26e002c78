#pragma once
#include <functional>

#include "engine/display/DisplayObject.h"

namespace eng {
class Particle;
class ParticleSystem;
}  // namespace eng

// Takes touches on the bubble stage's bubbles: an invisible layer over the visible area
// whose hit area is the live bubbles of one emitter. A touch that meets no bubble goes on
// to whatever lies below.
class BubbleTouchLayer : public eng::DisplayObject {
  public:
    using Handler = std::function<bool(eng::Particle&, eng::TouchEvent&)>;
    BubbleTouchLayer(eng::ParticleSystem* ps, std::string emitter, Handler onTouch);

    Bounds localRect() const override;
    // The top-most live bubble under a content point, or null.
    eng::Particle* bubbleAt(float cx, float cy) const;

  private:
    eng::ParticleSystem* ps_;
    std::string emitter_;
};
