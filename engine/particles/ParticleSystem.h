#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gfx/Texture.h"
#include "engine/particles/Emitter.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleType.h"
#include "engine/time/Clock.h"

namespace eng {

class RenderContext;

// The game's particle effects: named emitters and particle types, and a fixed table of
// particle slots. Everything runs on the engine clock; `update` is the one step, called
// once a frame. Units of the type properties: see ParticleTypeProps.
//
// Emission: a type attached with (rate, duration, delay) makes `rate` particles a second,
// the first `delay` ms after the emitter starts, for `duration` ms; a duration of 0 makes
// one burst of `rate` particles. A looping emitter starts each attachment over when its
// run ends (a looping burst repeats every second); a non-looping one stops.
//
// Calls that name an emitter or a type that does not exist log and do nothing, so an
// effect that outlives a clear() cannot break the game.
class ParticleSystem {
  public:
    using Random = std::function<double()>;  // uniform in [0, 1)

    explicit ParticleSystem(const Clock& clock, std::size_t maxParticles = 1000,
                            Random random = {});
    ~ParticleSystem();
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    // Makes (or replaces) an emitter; a replaced emitter's particles go with it.
    Emitter& createEmitter(const std::string& name, float x, float y, float directionDeg,
                           bool looping, bool visible = false);
    Emitter* emitter(const std::string& name);

    // Makes (or replaces) a type. The table form reads the names of ParticleTypeProps.
    ParticleType& createParticleType(const std::string& name, ParticleTypeProps props);
    ParticleType* createParticleType(const std::string& name, const nlohmann::json& table);
    ParticleType* particleType(const std::string& name);
    // Changes one property by name, e.g. setTypeProperty("Stars", "startSpeed", 300).
    bool setTypeProperty(const std::string& type, const std::string& property,
                         const nlohmann::json& value);

    void attachParticleType(const std::string& emitter, const std::string& type, float rate,
                            float durationMs, float delayMs);
    void detachParticleType(const std::string& emitter, const std::string& type);
    // Starts (or restarts) every attachment's run from now.
    void startEmitter(const std::string& name);
    void stopEmitter(const std::string& name);
    void setEmitterLooping(const std::string& name, bool looping);
    void setEmitterListener(const std::string& name, std::function<void(float, float)> fn);
    void setTypeTouchHandler(const std::string& type,
                             std::function<bool(Particle&, TouchEvent&)> fn);

    // Emits what is due and moves, fades, scales and retires the live particles.
    void update();
    // Removes every emitter, type and particle.
    void clear();

    std::size_t maxParticles() const { return slots_.size(); }
    // The live particle in a slot (0-based), or nullptr.
    Particle* particleAt(std::size_t slot);
    std::size_t liveCount() const { return live_; }

    // Particles of types with killOutsideScreen die once they lie wholly outside this
    // rectangle (left, top, right, bottom, in the emitter groups' coordinates); by default
    // the 800 x 480 content area grown by 64 on every side, beyond any letterbox margin.
    void setScreenRect(float left, float top, float right, float bottom);
    // Gives the texture for a type's image name (default: the file of that name, loaded
    // through the render context). Asked once per name and emitter.
    using TextureSource =
        std::function<std::shared_ptr<Texture>(RenderContext&, const std::string& image)>;
    void setTextureSource(TextureSource fn) { textureSource_ = std::move(fn); }

  private:
    friend class Particle;
    friend class ParticleLayer;
    void dropEmitter(Emitter& e);
    void retire(Particle& p);
    void emit(Emitter& e, Emitter::Attachment& a, double bornMs, double nowMs);
    void step(Particle& p, double dtMs);
    bool outsideScreen(const Particle& p) const;
    float rnd() { return static_cast<float>(random_()); }
    std::shared_ptr<Emitter> findEmitter(const std::string& name, const char* what);

    const Clock& clock_;
    Random random_;
    std::mt19937 ownRng_;
    std::vector<Particle> slots_;
    std::vector<std::size_t> freeSlots_;  // a stack, lowest slot on top
    std::size_t live_ = 0;
    std::vector<std::shared_ptr<Emitter>> emitters_;
    std::vector<std::shared_ptr<ParticleType>> types_;
    double lastMs_ = 0;
    bool started_ = false;
    unsigned generation_ = 0;  // bumped by clear(), so a listener's clear stops the update
    float screen_[4] = {-64, -64, 864, 544};
    TextureSource textureSource_;
};

}  // namespace eng
