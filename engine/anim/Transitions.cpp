/*
 * Keeps a list of timed property changes and carries them out. to() turns the parameters into an
 * entry; update() finds where each due entry stands in its iteration, passes that through ease()
 * and writes the result to the target; sweep() then drops what has ended. Cancelling sets an
 * entry's done flag, which update() checks before it touches the target, so callbacks may cancel
 * in the middle of a pass. The list owns the entries, while handles and targets are held weakly.
 */
#include "engine/anim/Transitions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace detail {
struct Channel {
    Prop prop;
    float target;  // as given: absolute, or an offset when delta
    // from and to are filled in by the first update after the delay, not by to().
    float from = 0;
    float to = 0;
};

struct TransitionEntry {
    std::weak_ptr<Animatable> target;
    std::array<Channel, 8> channels;
    int channelCount = 0;
    double startMs = 0;
    double time = 0;
    Easing easing = Easing::Linear;
    bool delta = false;
    int iterations = 1;
    bool started = false;
    bool done = false;
    std::string tag;
    std::function<void()> onComplete;
};
}  // namespace detail

void TransitionHandle::cancel() {
    // An entry already swept no longer locks, so a late cancel does nothing.
    if (auto e = entry_.lock()) e->done = true;
}

bool TransitionHandle::active() const {
    auto e = entry_.lock();
    return e && !e->done && !e->target.expired();
}

Transitions::Transitions(const Clock& clock) : clock_(clock) {}

Transitions::~Transitions() = default;

TransitionHandle Transitions::to(std::shared_ptr<Animatable> target, TransitionParams p) {
    if (!target) return {};
    auto e = std::make_shared<detail::TransitionEntry>();
    e->target = target;
    const std::pair<Prop, const std::optional<float>&> wanted[] = {
        {Prop::X, p.x},
        {Prop::Y, p.y},
        {Prop::XScale, p.xScale},
        {Prop::YScale, p.yScale},
        {Prop::Rotation, p.rotation},
        {Prop::Alpha, p.alpha},
        {Prop::Width, p.width},
        {Prop::Height, p.height},
    };
    // Packs the set properties at the front: with only x and alpha given, they take channels 0 and
    // 1 and channelCount is 2.
    for (const auto& [prop, value] : wanted)
        if (value) e->channels[std::size_t(e->channelCount++)] = {prop, *value};
    e->startMs = clock_.nowMs() + std::max(0.0, p.delay);
    e->time = std::max(0.0, p.time);
    e->easing = p.easing;
    e->delta = p.delta;
    // -1 is endless; any other count below 1 still runs once.
    e->iterations = p.iterations == -1 ? -1 : std::max(1, p.iterations);
    e->tag = std::move(p.tag);
    e->onComplete = std::move(p.onComplete);
    entries_.push_back(e);
    return TransitionHandle(e);
}

void Transitions::cancel(TransitionHandle h) {
    h.cancel();
}

void Transitions::cancelTag(const std::string& tag) {
    if (tag.empty()) return;
    for (auto& e : entries_)
        if (e->tag == tag) e->done = true;
}

void Transitions::cancelAll() {
    for (auto& e : entries_) e->done = true;
    // During a pass update() is still indexing the vector, so it must not shrink; the flags stop
    // the entries and the closing sweep() removes them.
    if (!updating_) entries_.clear();
}

void Transitions::update(double nowMs) {
    if (updating_) return;  // no nested passes from inside a callback
    updating_ = true;
    // Entries added by callbacks land past this count and wait for the next update.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The entry lives on the heap, so this reference survives a callback whose to() makes the
        // vector grow.
        detail::TransitionEntry& e = *entries_[i];
        if (e.done || nowMs < e.startMs) continue;
        // Locked until the end of this turn of the loop, so a callback that drops the last owner
        // does not destroy the target under it.
        auto target = e.target.lock();
        if (!target) {
            e.done = true;
            continue;
        }
        if (!e.started) {
            e.started = true;
            for (int c = 0; c < e.channelCount; ++c) {
                auto& ch = e.channels[std::size_t(c)];
                ch.from = target->getProp(ch.prop);
                ch.to = e.delta ? ch.from + ch.target : ch.target;
            }
        }
        const double elapsed = nowMs - e.startMs;
        bool finished = false;
        double t = 0;
        if (e.time <= 0) {
            // An endless transition of time 0 never finishes: it writes the target values again on
            // every update.
            finished = e.iterations != -1;
            t = e.time;
        } else {
            // With time 500 and 2 iterations, 700 ms elapsed gives round 1 and t = 200; 1000 ms
            // gives round 2, which is finished.
            const double round = std::floor(elapsed / e.time);
            finished = e.iterations != -1 && round >= e.iterations;
            t = elapsed - round * e.time;
        }
        for (int c = 0; c < e.channelCount; ++c) {
            const auto& ch = e.channels[std::size_t(c)];
            // At the exact end t has wrapped to 0 and ease() would return the start value, so a
            // finished entry takes ch.to directly.
            const float v = finished || e.time <= 0
                                ? ch.to
                                : float(ease(e.easing, t, ch.from, ch.to - ch.from, e.time));
            target->setProp(ch.prop, v);
        }
        if (finished) {
            // Set before the callback runs, so the callback already sees this transition as
            // inactive.
            e.done = true;
            if (e.onComplete) {
                // Keep the entry alive and take the callback out: it may cancel or start
                // transitions, or drop the last reference to what it captured.
                auto keep = entries_[i];
                auto fn = std::move(e.onComplete);
                fn();
            }
        }
    }
    updating_ = false;
    sweep();
}

std::size_t Transitions::running() const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->done && !e->target.expired();
    }));
}

void Transitions::sweep() {
    // Also removes entries whose target vanished during the delay, which update() skips before
    // looking at the target.
    std::erase_if(entries_, [](const auto& e) { return e->done || e->target.expired(); });
}

}  // namespace eng
