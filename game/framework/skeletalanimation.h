#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Rect.h"
#include "engine/skeletal/AnimationState.h"
#include "engine/skeletal/Skeleton.h"
#include "engine/skeletal/SkeletonData.h"
#include "game/frame.h"
#include "game/framework/imghelper.h"

// What setAnimation takes. sheet and sheet_info are required; callers that look images up
// in sheet_list hand them over empty (engaged with nullptr).
struct AnimationParams {
    std::optional<std::string> path;  // required by setAnimation
    eng::Group* group = nullptr;      // required
    std::optional<std::shared_ptr<eng::ImageSheet>> sheet;
    std::optional<std::shared_ptr<const Descriptor>> sheet_info;
    std::optional<SheetList> sheet_list;
    std::function<std::shared_ptr<eng::DisplayObject>(const eng::RegionAttachment&)>
        create_image_callback;
    std::string animation = "animation";
    bool loop = false;
    float x = 0, y = 0;
    float speed = 1;  // divides the time step: 2 plays at half the rate
    std::optional<std::string> skin;
    std::function<void()> onComplete;
    std::function<void(const eng::Event&)> onEvent;
    bool stopped = false;    // read every frame
    bool offscreen = false;  // advance wherever the skeleton is
};

// A skeleton file as read, and the state data made from it.
struct AnimationData {
    std::shared_ptr<const eng::SkeletonData> skeleton_json;
    std::shared_ptr<const eng::AnimationStateData> state_json;
};

struct AnimationRecord {
    std::shared_ptr<eng::Skeleton> skeleton;
    std::shared_ptr<eng::AnimationState> state;
    FrameFn update_animations;  // remove it with enterframe_remove to stop for good
    std::shared_ptr<const eng::AnimationStateData> stateData;
    std::shared_ptr<AnimationParams> params;  // set params->stopped to pause
    std::shared_ptr<const eng::SkeletonData> skeletonData;
};
