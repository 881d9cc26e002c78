#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/TouchEvent.h"
#include "engine/particles/ParticleType.h"

namespace eng {

class Emitter;
class Particle;
class ParticleSystem;

// A named particle type: its properties, which the game may change at any time (new
// particles take the new start values; live ones follow the new speeds and weight).
struct ParticleType {
    std::string name;
    ParticleTypeProps props;
    // Called when a touch begins on a live particle of this type (later phases of that touch
    // go wherever the handler puts the focus). True takes the touch.
    std::function<bool(Particle&, TouchEvent&)> onTouch;
};

// One live particle. Its position is that of its reference point, in the coordinates of
// its emitter's group; the game may read and move it.
class Particle {
  public:
    float x = 0, y = 0;
    // Whatever the game wants to hang on a particle (a bubble's paint drop); dropped when
    // the particle dies.
    std::any data;

    float width() const { return type_->props.imageWidth * scale_; }
    float height() const { return type_->props.imageHeight * scale_; }
    float alpha() const { return alpha_; }
    float scale() const { return scale_; }
    float rotation() const { return rotation_; }  // degrees, clockwise, 0 = upright
    double ageMs() const { return age_; }
    const std::string& emitter() const;
    Emitter* emitterPtr() const { return emitter_; }  // nullptr once retired
    const std::string& type() const { return type_->name; }
    const ParticleType& typeRef() const { return *type_; }
    int imageIndex() const { return image_; }
    float tintR() const { return r_; }
    float tintG() const { return g_; }
    float tintB() const { return b_; }
    // Removes the particle at once: its slot reads empty from now on.
    void retire();

  private:
    friend class ParticleSystem;
    friend class ParticleLayer;
    ParticleSystem* owner_ = nullptr;
    Emitter* emitter_ = nullptr;
    std::shared_ptr<ParticleType> type_;
    int slot_ = 0;
    bool alive_ = false;
    double age_ = 0, life_ = 0;
    float dirX_ = 0, dirY_ = 0, speed_ = 0, fallSpeed_ = 0;
    float alpha_ = 1, scale_ = 1, rotation_ = 0;
    float r_ = 1, g_ = 1, b_ = 1;
    int image_ = 0;
};

}  // namespace eng
