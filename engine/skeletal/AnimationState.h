#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/skeletal/SkeletonData.h"
#include "engine/skeletal/SkeletonPose.h"

namespace eng {

class Skeleton;

// What an animation state needs of a skeleton file (kept apart so several states can
// share it).
class AnimationStateData {
  public:
    explicit AnimationStateData(std::shared_ptr<const SkeletonData> data)
        : data_(std::move(data)) {}
    const SkeletonData& skeletonData() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& skeletonDataPtr() const { return data_; }

  private:
    std::shared_ptr<const SkeletonData> data_;
};

// Plays one animation on track 0. update() advances the time and reports, in order, the
// events whose time lies in (previous, current] (the first update includes time 0) and
// the completion: once for a non-looping animation, which then holds its last pose, and at
// the end of every round for a looping one.
class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const AnimationStateData> data);

    std::function<void()> onComplete;
    std::function<void(const Event&)> onEvent;

    // Throws SkeletonError for an animation the file lacks, or a track other than 0.
    void setAnimation(int track, const std::string& name, bool loop);
    void update(float seconds);
    void apply(SkeletonPose& pose) const;
    void apply(Skeleton& skeleton) const;

    const Animation* animation() const { return anim_; }
    float time() const { return time_; }
    bool loop() const { return loop_; }
    bool complete() const { return completed_; }

  private:
    void fireEvents(float from, float to, bool includeFrom);

    std::shared_ptr<const AnimationStateData> data_;
    const Animation* anim_ = nullptr;
    bool loop_ = false;
    float time_ = 0;
    bool first_ = true;
    bool completed_ = false;
    unsigned serial_ = 0;  // bumped by setAnimation, so a callback may start another one
};

}  // namespace eng
