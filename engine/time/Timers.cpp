#include "engine/time/Timers.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace detail {
struct TimerEntry {
    std::uint64_t id = 0;
    double due = 0;
    double period = 0;
    int remaining = 0;  // 0: repeats until cancelled
    bool done = false;
    std::function<void()> fn;
};
}  // namespace detail

void TimerHandle::cancel() {
    if (auto e = entry_.lock()) e->done = true;
}

bool TimerHandle::active() const {
    auto e = entry_.lock();
    return e && !e->done;
}

Timers::Timers(const Clock& clock) : clock_(clock) {}

Timers::~Timers() = default;

TimerHandle Timers::add(double delayMs, std::function<void()> fn, int count) {
    auto e = std::make_shared<detail::TimerEntry>();
    e->id = nextId_++;
    e->period = std::max(0.0, delayMs);
    e->due = clock_.nowMs() + e->period;
    e->remaining = count > 0 ? count : 0;
    e->fn = std::move(fn);
    e->done = !e->fn;  // an empty function has nothing to call
    entries_.push_back(e);
    return TimerHandle(e, e->id);
}

void Timers::cancelAll() {
    for (auto& e : entries_) e->done = true;
    // Inside an update the callback being run is still on the stack: let the sweep free it.
    if (!updating_) entries_.clear();
}

void Timers::update(double nowMs) {
    if (updating_) return;  // no nested passes from inside a callback
    updating_ = true;
    // Only timers that exist and are due now take part: ones added by callbacks wait.
    due_.clear();
    for (auto& e : entries_)
        if (!e->done && e->due <= nowMs) due_.push_back(e);
    std::stable_sort(due_.begin(), due_.end(),
                     [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& e : due_) {
        if (e->done) continue;  // cancelled by an earlier callback of this pass
        if (e->remaining > 0 && --e->remaining == 0) {
            e->done = true;
        } else {
            double next = e->due + e->period;
            if (next <= nowMs && e->period > 0)
                next = e->due + e->period * (std::floor((nowMs - e->due) / e->period) + 1);
            e->due = next;
        }
        e->fn();
    }
    due_.clear();
    updating_ = false;
    sweep();
}

std::size_t Timers::pending() const {
    return std::size_t(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->done; }));
}

void Timers::sweep() {
    std::erase_if(entries_, [](const auto& e) { return e->done; });
}

}  // namespace eng
