#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Group.h"
#include "engine/particles/Particle.h"

namespace eng {

// A named source of particles. Position and direction are in its group's coordinates;
// the direction is in degrees, 0 = up, 90 = right, clockwise.
class Emitter : public std::enable_shared_from_this<Emitter> {
  public:
    float x = 0, y = 0;
    float direction = 0;
    bool looping = false;
    // Draws a small marker at the emitter (handy when placing effects).
    bool visible = false;
    // Called with the birth position of every particle this emitter makes.
    std::function<void(float x, float y)> listener;

    const std::string& name() const { return name_; }
    bool running() const { return running_; }
    // The group that shows this emitter's particles, at the origin of the coordinates the
    // emitter and its particles use; the game inserts it where it likes.
    const std::shared_ptr<Group>& group() const { return group_; }

  private:
    friend class ParticleSystem;
    struct Attachment {
        std::shared_ptr<ParticleType> type;
        float rate = 0;      // particles per second; a burst's particle count
        float duration = 0;  // ms of emission; 0 = one burst
        float delay = 0;     // ms from the start to the first particle
        double startMs = 0;
        long emitted = 0;
        bool done = false;
    };
    std::string name_;
    std::vector<Attachment> attachments_;
    bool running_ = false;
    std::shared_ptr<Group> group_;
};

}  // namespace eng
