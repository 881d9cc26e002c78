/*
 * Runs particle effects from the clock: a schedule per attachment says when particles are due, and
 * a fixed table of slots holds them until they retire. Each update first moves the particles
 * already alive, then emits what has fallen due and ages each newcomer from its due time, so a
 * slow frame gives nearly the same picture as several quick ones. Particles point to their emitter
 * with a raw pointer, so an emitter's particles are retired before it is let go; types are shared
 * and last as long as a particle uses them. Listeners run in the middle of an update and may
 * change emitters and types, so state is checked again after each one.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/particles/ParticleLayer.h"

namespace eng {
namespace {

constexpr float kGravity = 1000.f;  // units/s² at weight 1
constexpr float kDegToRad = 3.14159265358979f / 180.f;
// A burst has no duration of its own, so looping needs a length from here. With zero, a looping
// burst without delay would restart at the same instant forever and the update would not return.
constexpr double kBurstLoopMs = 1000;

void warn(const std::string& msg) {
    logError("particles: " + msg);
}

}  // namespace

// A reference is returned, so the empty name must be a static that outlives the call.
const std::string& Particle::emitter() const {
    static const std::string none;
    return emitter_ ? emitter_->name() : none;
}

void Particle::retire() {
    // The check makes a second call do nothing. Otherwise the slot would be put on the free stack
    // twice and the live count would drop twice.
    if (alive_ && owner_) owner_->retire(*this);
}

ParticleSystem::ParticleSystem(const Clock& clock, std::size_t maxParticles, Random random)
    : clock_(clock), random_(std::move(random)), ownRng_(1), slots_(maxParticles) {
    if (!random_) {
        // The generator starts from a fixed seed, so a system without its own random source
        // repeats the same sequence in every run.
        random_ = [this] { return std::uniform_real_distribution<double>(0, 1)(ownRng_); };
    }
    freeSlots_.reserve(maxParticles);
    // Filled from the highest slot down, so that slot 0 is at the back and is taken first: three
    // slots give 2, 1, 0. The table is not resized afterwards, so pointers to particles stay
    // valid.
    for (std::size_t i = maxParticles; i-- > 0;) {
        slots_[i].owner_ = this;
        slots_[i].slot_ = static_cast<int>(i);
        freeSlots_.push_back(i);
    }
}

ParticleSystem::~ParticleSystem() {
    clear();
}

// The lookup for calls that must log a missing name; emitter() below returns nullptr silently.
std::shared_ptr<Emitter> ParticleSystem::findEmitter(const std::string& name, const char* what) {
    for (auto& e : emitters_)
        if (e->name_ == name) return e;
    warn(std::string(what) + ": no emitter \"" + name + "\"");
    return nullptr;
}

Emitter* ParticleSystem::emitter(const std::string& name) {
    for (auto& e : emitters_)
        if (e->name_ == name) return e.get();
    return nullptr;
}

Emitter& ParticleSystem::createEmitter(const std::string& name, float x, float y,
                                       float directionDeg, bool looping, bool visible) {
    auto e = std::make_shared<Emitter>();
    e->name_ = name;
    e->x = x;
    e->y = y;
    e->direction = directionDeg;
    e->looping = looping;
    e->visible = visible;
    e->group_ = std::make_shared<Group>();
    e->group_->insert(std::make_shared<ParticleLayer>(*this, e));
    auto it = std::find_if(emitters_.begin(), emitters_.end(),
                           [&](const auto& o) { return o->name_ == name; });
    if (it != emitters_.end()) {
        // The old particles must go before the old emitter is released, as they hold its raw
        // pointer. The new emitter takes over the same place in the list, so the update order is
        // unchanged.
        dropEmitter(**it);
        *it = e;
    } else {
        emitters_.push_back(e);
    }
    return *e;
}

// A replacement is a new object with only the name and the properties, so a touch handler set on
// the old type has to be set again.
ParticleType& ParticleSystem::createParticleType(const std::string& name, ParticleTypeProps props) {
    auto t = std::make_shared<ParticleType>(ParticleType{name, std::move(props)});
    auto it =
        std::find_if(types_.begin(), types_.end(), [&](const auto& o) { return o->name == name; });
    if (it != types_.end()) {
        // Attachments follow the new type; live particles keep the one they were born with.
        for (auto& e : emitters_)
            for (auto& a : e->attachments_)
                if (a.type == *it) a.type = t;
        *it = t;
    } else {
        types_.push_back(t);
    }
    return *t;
}

ParticleType* ParticleSystem::createParticleType(const std::string& name,
                                                 const nlohmann::json& table) {
    try {
        // The table is parsed before anything is stored, so a bad one leaves an existing type of
        // that name as it was.
        return &createParticleType(name, ParticleTypeProps::fromJson(table));
    } catch (const std::exception& ex) {
        warn("type \"" + name + "\": " + ex.what());
        return nullptr;
    }
}

ParticleType* ParticleSystem::particleType(const std::string& name) {
    for (auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

bool ParticleSystem::setTypeProperty(const std::string& type, const std::string& property,
                                     const nlohmann::json& value) {
    ParticleType* t = particleType(type);
    if (!t) {
        warn("setTypeProperty: no type \"" + type + "\"");
        return false;
    }
    try {
        t->props.set(property, value);
        return true;
    } catch (const std::exception& ex) {
        warn("type \"" + type + "\": " + ex.what());
        return false;
    }
}

void ParticleSystem::attachParticleType(const std::string& emitterName, const std::string& type,
                                        float rate, float durationMs, float delayMs) {
    auto e = findEmitter(emitterName, "attachParticleType");
    if (!e) return;
    auto t =
        std::find_if(types_.begin(), types_.end(), [&](const auto& o) { return o->name == type; });
    if (t == types_.end()) {
        warn("attachParticleType: no type \"" + type + "\"");
        return;
    }
    Emitter::Attachment a;
    a.type = *t;
    a.rate = std::max(0.f, rate);
    a.duration = std::max(0.f, durationMs);
    a.delay = std::max(0.f, delayMs);
    // The run counts from now, so a type attached to a running emitter begins at once, after its
    // delay; startEmitter later sets the start again.
    a.startMs = clock_.nowMs();
    e->attachments_.push_back(std::move(a));
}

void ParticleSystem::detachParticleType(const std::string& emitterName, const std::string& type) {
    auto e = findEmitter(emitterName, "detachParticleType");
    if (!e) return;
    // Matches by name, so if a type was attached several times, all of those attachments go.
    // Particles already in flight live on.
    std::erase_if(e->attachments_, [&](const auto& a) { return a.type->name == type; });
}

void ParticleSystem::startEmitter(const std::string& name) {
    auto e = findEmitter(name, "startEmitter");
    if (!e) return;
    e->running_ = true;
    for (auto& a : e->attachments_) {
        a.startMs = clock_.nowMs();
        a.emitted = 0;
        a.done = false;
    }
}

void ParticleSystem::stopEmitter(const std::string& name) {
    // Only emission stops; live particles finish their lives.
    if (auto e = findEmitter(name, "stopEmitter")) e->running_ = false;
}

void ParticleSystem::setEmitterLooping(const std::string& name, bool looping) {
    if (auto e = findEmitter(name, "setEmitterLooping")) e->looping = looping;
}

void ParticleSystem::setEmitterListener(const std::string& name,
                                        std::function<void(float, float)> fn) {
    if (auto e = findEmitter(name, "setEmitterListener")) e->listener = std::move(fn);
}

void ParticleSystem::setTypeTouchHandler(const std::string& type,
                                         std::function<bool(Particle&, TouchEvent&)> fn) {
    if (ParticleType* t = particleType(type))
        t->onTouch = std::move(fn);
    else
        warn("setTypeTouchHandler: no type \"" + type + "\"");
}

void ParticleSystem::setScreenRect(float left, float top, float right, float bottom) {
    screen_[0] = left;
    screen_[1] = top;
    screen_[2] = right;
    screen_[3] = bottom;
}

Particle* ParticleSystem::particleAt(std::size_t slot) {
    if (slot >= slots_.size() || !slots_[slot].alive_) return nullptr;
    return &slots_[slot];
}

void ParticleSystem::retire(Particle& p) {
    p.alive_ = false;
    p.data.reset();
    p.emitter_ = nullptr;  // the type stays, so a retired particle is still safe to read
    // The particle must be alive on entry, since the count is unsigned and would wrap below zero.
    --live_;
    // Keep the free stack sorted so that new particles take the lowest free slot.
    auto pos = std::lower_bound(freeSlots_.begin(), freeSlots_.end(),
                                static_cast<std::size_t>(p.slot_), std::greater<>());
    // The stack runs from high to low: with 5, 3, 0 free, slot 2 goes in before the 0 and gives 5,
    // 3, 2, 0. The next particle still takes slot 0.
    freeSlots_.insert(pos, static_cast<std::size_t>(p.slot_));
}

void ParticleSystem::dropEmitter(Emitter& e) {
    // Emitters are matched by address, so a particle left behind could later be taken for one of a
    // new emitter at the same address.
    for (auto& p : slots_)
        if (p.alive_ && p.emitter_ == &e) retire(p);
    if (e.group_) e.group_->removeSelf();
}

void ParticleSystem::clear() {
    // Tells an update that is in progress, and whose listener made this call, to return instead of
    // carrying on with emitters that are gone.
    ++generation_;
    for (auto& e : emitters_) dropEmitter(*e);
    emitters_.clear();
    types_.clear();
}

// bornMs is when the particle was due and nowMs the time of the update; the gap is played through
// at the end, so particles due in one frame are spread out along their paths.
void ParticleSystem::emit(Emitter& e, Emitter::Attachment& a, double bornMs, double nowMs) {
    const ParticleTypeProps& t = a.type->props;
    // Place the particle on the emitter's shape and pick its heading.
    const float dir = e.direction * kDegToRad;
    float px = e.x, py = e.y;
    float heading = dir;
    const float r = t.emissionRadius;
    switch (t.emissionShape) {
        case EmissionShape::Point:
            break;
        case EmissionShape::Line: {
            // Runs evenly from -r to r: a random 0.75 with a radius of 40 gives 20.
            const float off = (rnd() * 2 - 1) * r;
            px += std::cos(dir) * off;  // across the direction (0 = up: a horizontal line)
            py += std::sin(dir) * off;
            break;
        }
        case EmissionShape::Ring:
        case EmissionShape::Disc: {
            const float ang = rnd() * 2 * 3.14159265358979f;
            // The square root spreads particles evenly over the area. A quarter of them must fall
            // within half the radius, and 0.25 gives just that half; without the root they would
            // crowd the middle.
            const float dist = t.emissionShape == EmissionShape::Ring ? r : r * std::sqrt(rnd());
            px += std::sin(ang) * dist;
            py -= std::cos(ang) * dist;
            // Ring and disc particles fly outward from the centre, so the emitter's direction has
            // no effect on them.
            heading = ang;
            break;
        }
    }
    // The spread is the full width of the cone: 60 degrees means up to 30 to either side.
    heading += (rnd() - 0.5f) * t.directionSpread * kDegToRad;

    if (freeSlots_.empty()) return;  // full: the effect thins out rather than grows
    Particle& p = slots_[freeSlots_.back()];
    freeSlots_.pop_back();
    ++live_;
    p.alive_ = true;
    p.emitter_ = &e;
    p.type_ = a.type;
    p.data.reset();
    p.x = px;
    p.y = py;
    // Heading 0 is up and y grows downward, hence the minus: 90 degrees gives (1, 0), to the
    // right.
    p.dirX_ = std::sin(heading);
    p.dirY_ = -std::cos(heading);
    p.speed_ = t.startSpeed + rnd() * t.speedVariation;
    p.fallSpeed_ = 0;
    p.age_ = 0;
    p.life_ = t.lifeTime;
    p.alpha_ = std::clamp(t.startAlpha + rnd() * t.alphaVariation, 0.f, 1.f);
    p.scale_ = std::max(0.f, t.startScale + rnd() * t.scaleVariation);
    p.rotation_ = t.rotation == ParticleRotation::Spin ? rnd() * t.rotationVariation : 0.f;
    p.r_ = t.tintR;
    p.g_ = t.tintG;
    p.b_ = t.tintB;
    // With three images a random 0.7 gives 2.1, so index 2. The clamp is needed because a double
    // just under 1 can round to 1.0 as a float, which would give an index past the end.
    p.image_ = t.images.size() > 1 ? std::min(static_cast<int>(rnd() * t.images.size()),
                                              static_cast<int>(t.images.size()) - 1)
                                   : 0;
    if (t.rotation == ParticleRotation::AlongFlight)
        p.rotation_ = std::atan2(p.dirX_, -p.dirY_) / kDegToRad;
    const int slot = p.slot_;
    if (e.listener) {
        // A copy: the listener may replace or drop itself while it runs.
        const auto listener = e.listener;
        // The listener may detach or replace the type, so the attachment and its properties are
        // not used after this call.
        listener(px, py);
    }
    // The listener may have retired it or cleared everything.
    Particle& q = slots_[static_cast<std::size_t>(slot)];
    if (q.alive_ && q.emitter_ == &e && nowMs > bornMs) step(q, nowMs - bornMs);
}

void ParticleSystem::step(Particle& p, double dtMs) {
    const ParticleTypeProps& t = p.type_->props;
    // Kept from before the step, because the fade and scale delays below are measured from where
    // the step begins.
    const double ageBefore = p.age_;
    p.age_ += dtMs;
    if (p.age_ >= p.life_) {
        retire(p);
        return;
    }
    const float dt = static_cast<float>(dtMs / 1000.0);

    // Own speed along the heading, changing linearly but never turning back.
    float s1 = p.speed_ + t.speedChange * dt;
    float travel;
    if (s1 < 0 && t.speedChange < 0) {
        // The particle stops within the step, so only the part up to the stop counts. At speed 100
        // and a change of -200, a step of 1 s stops after 0.5 s and travels 25.
        const float tStop = -p.speed_ / t.speedChange;
        travel = p.speed_ * tStop * 0.5f;
        s1 = 0;
    } else {
        travel = (p.speed_ + s1) * 0.5f * dt;
    }
    p.speed_ = s1;
    const float g = t.weight * kGravity;
    // Uses the fall speed from before the step, so it must come before the line that raises it. At
    // weight 0.5 a fall from rest covers 2.5 units in 0.1 s and ends at speed 50.
    const float fall = p.fallSpeed_ * dt + 0.5f * g * dt * dt;
    p.fallSpeed_ += g * dt;
    p.x += p.dirX_ * travel;
    p.y += p.dirY_ * travel + fall;

    // Split the step at the fade-out and scale-out delays.
    auto phases = [&](float delayMs, float& inPart, float& outPart) {
        const double left = std::max(0.0, delayMs - ageBefore);
        inPart = static_cast<float>(std::min(dtMs, left) / 1000.0);
        outPart = dt - inPart;
    };
    float in, out;
    phases(t.fadeOutSpeed ? t.fadeOutDelay : 1e30f, in, out);
    if (t.fadeInSpeed != 0 && in > 0)
        p.alpha_ = std::clamp(p.alpha_ + t.fadeInSpeed * in, 0.f, 1.f);
    if (t.fadeOutSpeed && out > 0) {
        p.alpha_ = std::clamp(p.alpha_ + *t.fadeOutSpeed * out, 0.f, 1.f);
        // Only a falling alpha ends the particle, so one that is still at zero while its alpha
        // rises lives on.
        if (p.alpha_ <= 0 && *t.fadeOutSpeed < 0) {
            retire(p);
            return;
        }
    }
    phases(t.scaleOutSpeed ? t.scaleOutDelay : 1e30f, in, out);
    if (t.scaleInSpeed != 0 && in > 0) {
        p.scale_ = std::max(0.f, p.scale_ + t.scaleInSpeed * in);
        // The cap holds only while growing, and a maxScale of 0 means no limit.
        if (t.maxScale > 0 && t.scaleInSpeed > 0) p.scale_ = std::min(p.scale_, t.maxScale);
    }
    if (t.scaleOutSpeed && out > 0) {
        p.scale_ = std::max(0.f, p.scale_ + *t.scaleOutSpeed * out);
        if (p.scale_ <= 0 && *t.scaleOutSpeed < 0) {
            retire(p);
            return;
        }
    }

    if (t.rotation == ParticleRotation::Spin) {
        p.rotation_ += t.rotationChange * dt;
    } else if (t.rotation == ParticleRotation::AlongFlight) {
        const float vx = p.dirX_ * p.speed_, vy = p.dirY_ * p.speed_ + p.fallSpeed_;
        // A particle at rest keeps its last rotation, since a zero velocity has no direction to
        // turn to.
        if (vx != 0 || vy != 0) p.rotation_ = std::atan2(vx, -vy) / kDegToRad;
    }
    // Comes last because it needs the position and scale from the end of the step.
    if (t.killOutsideScreen && outsideScreen(p)) retire(p);
}

bool ParticleSystem::outsideScreen(const Particle& p) const {
    const float r = 0.75f * std::max(p.width(), p.height());  // covers any turn of the image
    return p.x + r < screen_[0] || p.x - r > screen_[2] || p.y + r < screen_[1] ||
           p.y - r > screen_[3];
}

void ParticleSystem::update() {
    const double now = clock_.nowMs();
    // The first call only sets the time base, and a clock that goes backwards counts as no time
    // passed.
    const double dt = started_ ? std::max(0.0, now - lastMs_) : 0.0;
    started_ = true;
    lastMs_ = now;
    const unsigned gen = generation_;

    // Move the particles that were alive before this step.
    if (dt > 0)
        for (auto& p : slots_)
            if (p.alive_) step(p, dt);

    // Then emit what fell due; new particles are aged from their birth time to now.
    const auto emitters = emitters_;
    for (const auto& e : emitters) {
        if (!e->running_) continue;
        bool anyLeft = false;
        for (std::size_t i = 0; i < e->attachments_.size(); ++i) {
            auto* a = &e->attachments_[i];
            if (a->done) continue;
            for (;;) {
                const double base = a->startMs + a->delay;
                double due;
                bool inRun;
                if (a->duration <= 0) {
                    // A burst puts out all its particles at the same due time, with the rate
                    // rounded to a whole count: 2.5 gives 3.
                    inRun = a->emitted < static_cast<long>(std::lround(a->rate));
                    due = base;
                } else {
                    // At rate 4, delay 100 and duration 1000, particles are due 100, 350, 600 and
                    // 850 ms after the start; a fifth at 1100 would be the end of the run and is
                    // left out. A rate of 0 is never due.
                    due = a->rate > 0 ? base + a->emitted * 1000.0 / a->rate : 1e300;
                    inRun = due < base + a->duration;
                }
                if (inRun) {
                    if (due > now) break;
                    // Counted before the particle is made, so skipped ones and those that find the
                    // table full still move the schedule on, and the loop ends.
                    ++a->emitted;
                    // After a long stall, particles that would already be dead are skipped.
                    if (now - due >= a->type->props.lifeTime) continue;
                    const auto type = a->type;
                    emit(*e, *a, due, now);
                    if (generation_ != gen) return;
                    // A listener may have attached or detached types.
                    if (i >= e->attachments_.size() || e->attachments_[i].type != type) break;
                    // Attaching types can move the vector's storage, so the pointer is fetched
                    // again.
                    a = &e->attachments_[i];
                    continue;
                }
                const double runEnd = base + (a->duration > 0 ? a->duration : kBurstLoopMs);
                if (e->looping && now >= runEnd) {
                    // The next run starts at the end of the last one, not at now, so late frames
                    // cause no drift, and after a stall the loop works through each missed run.
                    // The delay applies again each time: with delay 100 and duration 1000 the
                    // second run begins at 1100 and emits first at 1200.
                    a->startMs = runEnd;
                    a->emitted = 0;
                    continue;
                }
                // A looping attachment that has emitted everything is not done; it waits here for
                // the end of its run.
                if (!e->looping) a->done = true;
                break;
            }
            if (i < e->attachments_.size() && !e->attachments_[i].done) anyLeft = true;
        }
        // A non-looping emitter also stops here if it has no attachments, so types attached after
        // that need another startEmitter.
        if (!anyLeft && !e->looping) e->running_ = false;
    }
}

}  // namespace eng
