/*
 * Advances one animation in time and writes its values into a skeleton's pose. setAnimation picks
 * the animation and rewinds, update moves the clock and calls onEvent and onComplete, and apply
 * samples the timelines at the current time without changing the state. Callbacks may call
 * setAnimation, so the code that runs them compares serial_ before and after and stops when it has
 * changed.
 */
#include "engine/skeletal/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonError.h"

namespace eng {

AnimationState::AnimationState(std::shared_ptr<const AnimationStateData> data)
    : data_(std::move(data)) {}

// Both checks come before any change, so a throw leaves the current animation playing.
void AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletonData& d = data_->skeletonData();
    if (track != 0) throw SkeletonError(d.file, "animations", "only track 0 is played");
    const Animation* a = d.findAnimation(name);
    if (!a) throw SkeletonError(d.file, "animations", "no animation named \"" + name + "\"");
    anim_ = a;
    loop_ = loop;
    time_ = 0;
    first_ = true;
    completed_ = false;
    ++serial_;
}

// Stops at the first event later than to, so it relies on the events being sorted by time. From
// 0.2 to 0.5, an event at 0.2 is skipped, having been reported by the previous step, and one at
// 0.5 fires.
void AnimationState::fireEvents(float from, float to, bool includeFrom) {
    if (!onEvent) return;
    const unsigned serial = serial_;
    for (const Event& e : anim_->events) {
        if (e.time > to) break;
        if (e.time > from || (includeFrom && e.time == from)) {
            onEvent(e);
            if (serial != serial_) return;
        }
    }
}

void AnimationState::update(float seconds) {
    if (!anim_ || completed_) return;
    const unsigned serial = serial_;
    const float dur = anim_->duration;
    float from = time_;
    float to = time_ + std::max(0.f, seconds);
    bool includeFrom = first_;
    first_ = false;
    if (!loop_) {
        time_ = std::min(to, dur);
        fireEvents(from, time_, includeFrom);
        if (serial != serial_) return;
        if (to >= dur) {
            // Set before the callback, so that a setAnimation made inside it can clear the flag
            // again.
            completed_ = true;
            if (onComplete) onComplete();
        }
        return;
    }
    // A loop without length must leave here: subtracting 0 would never finish a round, and fmod by
    // 0 gives no number.
    if (dur <= 0) {
        time_ = 0;
        fireEvents(0, 0, includeFrom);
        return;
    }
    // A long step (a skeleton that was off screen) may run through several rounds.
    for (int round = 0; round < 1000 && to >= dur; ++round) {
        fireEvents(from, dur, includeFrom);
        if (serial != serial_) return;
        if (onComplete) onComplete();
        if (serial != serial_) return;
        to -= dur;
        from = 0;
        includeFrom = false;  // time 0 of a new round is the end time of the last
    }
    // Changes to only when the limit of 1000 rounds was reached; the rounds beyond it are dropped
    // without events.
    to = std::fmod(to, dur);
    time_ = to;
    fireEvents(from, to, includeFrom);
}

void AnimationState::apply(SkeletonPose& pose) const {
    if (!anim_) return;
    const float t = time_;
    auto& bones = pose.bones();
    auto& slots = pose.slots();
    for (const CurveTimeline& tl : anim_->curves) {
        const auto i = static_cast<std::size_t>(tl.target);
        switch (tl.kind) {
            case CurveTimeline::Kind::Rotate:
                // Computed from the bone's setup value, not its current one, so applying the same
                // time twice gives the same pose.
                bones[i].rotation = bones[i].data->rotation + tl.valueAt(t, 0);
                break;
            case CurveTimeline::Kind::Translate:
                bones[i].x = bones[i].data->x + tl.valueAt(t, 0);
                bones[i].y = bones[i].data->y + tl.valueAt(t, 1);
                break;
            case CurveTimeline::Kind::Scale:
                bones[i].scaleX = bones[i].data->scaleX * tl.valueAt(t, 0);
                bones[i].scaleY = bones[i].data->scaleY * tl.valueAt(t, 1);
                break;
            case CurveTimeline::Kind::Rgba:
                slots[i].color = {tl.valueAt(t, 0), tl.valueAt(t, 1), tl.valueAt(t, 2),
                                  tl.valueAt(t, 3)};
                break;
        }
    }
    for (const AttachmentTimeline& tl : anim_->attachments) {
        if (tl.keys.empty()) continue;
        // Finds the first key after t; the one before it is in force. With keys at 0 and 0.5, a
        // time of 0.5 takes the second. Before the first key, the first is used.
        auto it = std::upper_bound(tl.keys.begin(), tl.keys.end(), t,
                                   [](float v, const auto& k) { return v < k.first; });
        const auto& key = it == tl.keys.begin() ? tl.keys.front() : *(it - 1);
        slots[static_cast<std::size_t>(tl.slot)].attachmentName = key.second;
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    apply(skeleton.pose());
}

}  // namespace eng
