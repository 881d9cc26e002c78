#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeletal/SkeletonData.h"

namespace eng {

// A bone's local pose and, after updateWorldTransform, its world transform: a point (u, v)
// in the bone maps to (a·u + b·v + worldX, c·u + d·v + worldY), y up.
struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, shearX = 0, shearY = 0;
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
};

struct Slot {
    const SlotData* data = nullptr;
    Color color;
    std::optional<std::string> attachmentName;
};

// The posable state of one skeleton, without any drawing: bones, slots and skin.
class SkeletonPose {
  public:
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* findBone(const std::string& name);

    // The skeleton's own position, added to the root bone.
    float x = 0, y = 0;

    void setToSetupPose();
    // Throws SkeletonError for a skin the file lacks.
    void setSkin(const std::string& name);
    const Skin* skin() const { return skin_; }
    // The slot's current attachment: from the chosen skin, else the default skin.
    const RegionAttachment* attachment(std::size_t slot) const;

    void updateWorldTransform();

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
};

}  // namespace eng
