/*
 * Holds the changeable pose of one skeleton over shared, read-only data and works out where its
 * bones end up. Bones and slots sit at the same index as their data, so an index found there
 * serves here too. After changing local values, call updateWorldTransform; until then the world
 * values still describe the previous pose.
 */
#include "engine/skeletal/SkeletonPose.h"

#include <cmath>

#include "engine/skeletal/SkeletonError.h"

namespace eng {
namespace {
constexpr float kRad = 3.14159265358979f / 180.f;
}

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    slots_.resize(data_->slots.size());
    // These pointers stay valid because data_ keeps the skeleton data alive as long as the pose.
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
    if (data_->defaultSkin >= 0)
        skin_ = &data_->skins[static_cast<std::size_t>(data_->defaultSkin)];
    setToSetupPose();
    updateWorldTransform();
}

Bone* SkeletonPose::findBone(const std::string& name) {
    const int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

void SkeletonPose::setToSetupPose() {
    for (auto& b : bones_) {
        const BoneData& d = *b.data;
        b.x = d.x;
        b.y = d.y;
        b.rotation = d.rotation;
        b.scaleX = d.scaleX;
        b.scaleY = d.scaleY;
        b.shearX = d.shearX;
        b.shearY = d.shearY;
    }
    for (auto& s : slots_) {
        s.color = s.data->color;
        s.attachmentName = s.data->attachment;
    }
}

void SkeletonPose::setSkin(const std::string& name) {
    // An empty name keeps the current skin rather than clearing it.
    if (name.empty()) return;
    const int i = data_->findSkin(name);
    if (i < 0) throw SkeletonError(data_->file, "skins", "no skin named \"" + name + "\"");
    skin_ = &data_->skins[static_cast<std::size_t>(i)];
}

const RegionAttachment* SkeletonPose::attachment(std::size_t slot) const {
    const auto& name = slots_[slot].attachmentName;
    if (!name) return nullptr;
    const int s = static_cast<int>(slot);
    if (skin_)
        if (auto* a = skin_->find(s, *name)) return a;
    if (data_->defaultSkin >= 0)
        return data_->skins[static_cast<std::size_t>(data_->defaultSkin)].find(s, *name);
    return nullptr;
}

void SkeletonPose::updateWorldTransform() {
    // One forward pass: a parent must come before its children, or they would use its matrix from
    // the previous call.
    for (auto& b : bones_) {
        const float r = b.rotation * kRad;
        // Rotation 90 with unit scale and no shear gives la 0, lb -1, lc 1, ld 0, so the bone's x
        // axis points up.
        const float la = std::cos(r + b.shearX * kRad) * b.scaleX;
        const float lb = std::cos(r + (90 + b.shearY) * kRad) * b.scaleY;
        const float lc = std::sin(r + b.shearX * kRad) * b.scaleX;
        const float ld = std::sin(r + (90 + b.shearY) * kRad) * b.scaleY;
        if (b.data->parent < 0) {
            b.a = la;
            b.b = lb;
            b.c = lc;
            b.d = ld;
            // The skeleton's position enters only at a root; children inherit it through the
            // parent's worldX and worldY.
            b.worldX = b.x + x;
            b.worldY = b.y + y;
            continue;
        }
        const Bone& p = bones_[static_cast<std::size_t>(b.data->parent)];
        b.a = p.a * la + p.b * lc;
        b.b = p.a * lb + p.b * ld;
        b.c = p.c * la + p.d * lc;
        b.d = p.c * lb + p.d * ld;
        b.worldX = p.a * b.x + p.b * b.y + p.worldX;
        b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    }
}

}  // namespace eng
