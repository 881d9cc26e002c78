#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/skeletal/SkeletonData.h"
#include "engine/skeletal/SkeletonPose.h"

namespace eng {

// A posed skeleton drawn in a display group of its own. Each slot's current region
// attachment is shown by an image that the game's hook makes once (it may return nullptr:
// that attachment is then left out); the images are placed, scaled, rotated and tinted at
// every updateWorldTransform, each anchored at its centre, with the file's y-up flipped to
// the screen's y-down. The group's origin is the skeleton's origin.
class Skeleton {
  public:
    using ImageHook = std::function<std::shared_ptr<DisplayObject>(const RegionAttachment&)>;

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton();
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const std::shared_ptr<Group>& group() const { return group_; }
    SkeletonPose& pose() { return pose_; }
    const SkeletonData& data() const { return pose_.data(); }

    // No name: no change. A name the file lacks throws SkeletonError.
    void setSkin(const std::string& name);
    void setImageHook(ImageHook hook) { hook_ = std::move(hook); }
    // Draws every bone as a thin line from its origin along its length.
    bool debug = false;

    void setToSetupPose() { pose_.setToSetupPose(); }
    // Poses the bones, then shows and places the attachment images.
    void updateWorldTransform();

  private:
    class BoneView;
    struct SlotView {
        std::shared_ptr<Group> group;
        // One image per attachment that has been shown; nullptr when the hook gave none.
        std::map<const RegionAttachment*, std::shared_ptr<DisplayObject>> images;
    };
    void place(DisplayObject& img, const Bone& bone, const Slot& slot,
               const RegionAttachment& att) const;

    SkeletonPose pose_;
    std::shared_ptr<Group> group_;
    std::vector<SlotView> slotViews_;
    std::shared_ptr<BoneView> boneView_;
    ImageHook hook_;
};

}  // namespace eng
