#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Clock.h"

namespace eng {

namespace detail {
struct TimerEntry;
}

// A pending timer as the game sees it. Empty by default; copies refer to the same timer.
class TimerHandle {
  public:
    TimerHandle() = default;
    // Stops the timer. Does nothing once it has fired its last time, or when empty.
    void cancel();
    // True while the timer may still fire. False inside the callback of its last firing.
    bool active() const;
    friend bool operator==(const TimerHandle& a, const TimerHandle& b) { return a.id_ == b.id_; }

  private:
    friend class Timers;
    TimerHandle(std::weak_ptr<detail::TimerEntry> e, std::uint64_t id)
        : entry_(std::move(e)), id_(id) {}
    std::weak_ptr<detail::TimerEntry> entry_;
    std::uint64_t id_ = 0;
};

// Delayed and repeating calls on the engine's clock, fired from the loop's update.
// - The delay counts from the clock's time at add(); a negative delay counts as 0.
// - count 1 fires once, n fires n times, 0 or less repeats until cancelled.
// - Due timers fire in the order they are due; equal times fire in the order they were added.
// - A timer added from inside a callback fires no earlier than the next update, even with
//   delay 0; a timer cancelled inside a callback (by any callback of the same update) does
//   not fire afterwards; cancelAll() inside a callback stops everything left in that update.
// - A repeating timer fires at most once per update. Its beats stay on the grid of its first
//   due time (due + k * delay); beats missed by a late update are dropped, not caught up
//   in a burst, and do not use up its count.
class Timers {
  public:
    explicit Timers(const Clock& clock);
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    TimerHandle add(double delayMs, std::function<void()> fn, int count = 1);
    void cancelAll();
    void update(double nowMs);
    // Timers that may still fire.
    std::size_t pending() const;

  private:
    void sweep();

    const Clock& clock_;
    std::vector<std::shared_ptr<detail::TimerEntry>> entries_;
    std::vector<std::shared_ptr<detail::TimerEntry>> due_;
    std::uint64_t nextId_ = 1;
    bool updating_ = false;
};

}  // namespace eng
