#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/display/DisplayObject.h"
#include "engine/gfx/Texture.h"

namespace eng {

class Emitter;
class ParticleSystem;

// Draws one emitter's live particles as textured quads in one pass, and passes a touch that
// begins on a particle to its type's touch handler. It sits alone in the emitter's group.
class ParticleLayer : public DisplayObject {
  public:
    ParticleLayer(ParticleSystem& system, std::weak_ptr<Emitter> emitter);

    // Around the live particles, so that the group's bounds and touches see them.
    Bounds localRect() const override;
    bool hitTest(float cx, float cy) const override;
    void draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) override;

    // The topmost particle with a touch handler under a point of the layer's frame.
    int particleAtPoint(float lx, float ly) const;

  private:
    const Texture* texture(RenderContext& rc, const std::string& image);

    ParticleSystem* system_;
    std::weak_ptr<Emitter> emitter_;
    // Loaded on first use; a failed image stays null, logged once.
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace eng
