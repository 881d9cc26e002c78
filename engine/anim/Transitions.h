#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animatable.h"
#include "engine/anim/Easing.h"
#include "engine/time/Clock.h"

namespace eng {

namespace detail {
struct TransitionEntry;
}

// What one transition moves, and how. Unset properties are left alone.
struct TransitionParams {
    std::optional<float> x, y, xScale, yScale, rotation, alpha, width, height;
    double time = 500;  // ms per iteration
    double delay = 0;   // ms before it starts
    Easing easing = Easing::Linear;
    bool delta = false;  // targets are offsets from the start values
    int iterations = 1;  // -1: endless
    std::string tag;     // for cancelTag; empty means untagged
    std::function<void()> onComplete;
};

// A running transition as the game sees it. Empty by default; copies refer to the same one.
class TransitionHandle {
  public:
    TransitionHandle() = default;
    // Stops it where it stands; its onComplete is never called. Safe on an ended one.
    void cancel();
    // True until it completes, is cancelled, or its target is gone.
    bool active() const;

  private:
    friend class Transitions;
    explicit TransitionHandle(std::weak_ptr<detail::TransitionEntry> e) : entry_(std::move(e)) {}
    std::weak_ptr<detail::TransitionEntry> entry_;
};

// Property transitions on the engine's clock, advanced once a frame by update().
// - Start values are read when the transition starts, after its delay; timing counts from
//   the clock's time at to() plus the delay, so a late first update does not stretch it.
// - With iterations > 1 each iteration runs again from the start values; -1 never ends.
// - The last update sets exactly the target values, then onComplete runs once (never for an
//   endless or cancelled transition). time 0 completes at the next update.
// - The target is held weakly: once it is gone its transitions end silently.
// - Two transitions of one property run side by side; whichever updates later wins (the
//   later started one, within one update), and a later one starting in the same update
//   reads as its start value what the earlier one has just written.
// - Transitions started during an update (e.g. from an onComplete: the step-animation
//   pattern) first advance in the next update. Cancelling anything, or cancelAll(), from a
//   callback takes effect at once, also for the rest of the update in progress.
// - Values are written as they are; alpha is clamped by the target.
class Transitions {
  public:
    explicit Transitions(const Clock& clock);
    ~Transitions();
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;

    // A null target starts nothing and returns an empty handle.
    TransitionHandle to(std::shared_ptr<Animatable> target, TransitionParams p);
    void cancel(TransitionHandle h);
    // Cancels every transition carrying this tag. An empty tag cancels nothing.
    void cancelTag(const std::string& tag);
    void cancelAll();
    void update(double nowMs);
    // Transitions not yet ended, including those still in their delay.
    std::size_t running() const;

  private:
    void sweep();

    const Clock& clock_;
    std::vector<std::shared_ptr<detail::TransitionEntry>> entries_;
    bool updating_ = false;
};

}  // namespace eng
