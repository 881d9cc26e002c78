#include "engine/skeletal/Skeleton.h"

#include <cmath>

#include "engine/display/Image.h"
#include "engine/gfx/RenderContext.h"

namespace eng {
namespace {
constexpr float kRad = 3.14159265358979f / 180.f;
}

// The debug drawing of the bones, on top of the attachments.
class Skeleton::BoneView : public DisplayObject {
  public:
    explicit BoneView(const SkeletonPose& pose) : pose_(pose) {}
    Bounds localRect() const override {
        Bounds b{1e30f, 1e30f, -1e30f, -1e30f};
        for (const Bone& bone : pose_.bones()) {
            b.xMin = std::min(b.xMin, bone.worldX);
            b.xMax = std::max(b.xMax, bone.worldX);
            b.yMin = std::min(b.yMin, -bone.worldY);
            b.yMax = std::max(b.yMax, -bone.worldY);
        }
        return b;
    }
    bool hitTest(float, float) const override { return false; }
    void draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) override {
        if (!isVisible) return;
        const Affine m = drawTransform(parentWorld);
        const float alphaNow = parentAlpha * alpha;
        for (const Bone& b : pose_.bones()) {
            // Along the bone's x axis, at least a short stub for bones without length.
            const float len = std::max(b.data->length, 6.f);
            const Point p0{b.worldX, -b.worldY};
            const Point p1{b.worldX + b.a * len, -(b.worldY + b.c * len)};
            float nx = -(p1.y - p0.y), ny = p1.x - p0.x;
            const float n = std::hypot(nx, ny);
            if (n <= 0) continue;
            nx = nx / n * 1.5f;
            ny = ny / n * 1.5f;
            const Point corners[4] = {m.apply(p0.x + nx, p0.y + ny), m.apply(p1.x + nx, p1.y + ny),
                                      m.apply(p1.x - nx, p1.y - ny), m.apply(p0.x - nx, p0.y - ny)};
            rc.fillQuad(corners, Color{1, 0.3f, 0.1f, 0.9f * alphaNow}, BlendMode::Normal);
        }
    }

  private:
    const SkeletonPose& pose_;
};

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : pose_(std::move(data)), group_(std::make_shared<Group>()) {
    // One group per slot keeps the draw order whatever order the images are made in.
    slotViews_.resize(pose_.slots().size());
    for (auto& sv : slotViews_) {
        sv.group = std::make_shared<Group>();
        group_->insert(sv.group);
    }
}

Skeleton::~Skeleton() = default;

void Skeleton::setSkin(const std::string& name) {
    pose_.setSkin(name);
}

void Skeleton::place(DisplayObject& img, const Bone& bone, const Slot& slot,
                     const RegionAttachment& att) const {
    // Attachment frame to the skeleton (y up): the bone's matrix after the attachment's
    // own rotation and scale.
    const float ar = att.rotation * kRad;
    const float ca = std::cos(ar), sa = std::sin(ar);
    const float r00 = ca * att.scaleX, r01 = -sa * att.scaleY;
    const float r10 = sa * att.scaleX, r11 = ca * att.scaleY;
    const float m00 = bone.a * r00 + bone.b * r10, m01 = bone.a * r01 + bone.b * r11;
    const float m10 = bone.c * r00 + bone.d * r10, m11 = bone.c * r01 + bone.d * r11;
    const float px = bone.a * att.x + bone.b * att.y + bone.worldX;
    const float py = bone.c * att.x + bone.d * att.y + bone.worldY;
    // The same map seen on the y-down screen, from the image's own y-down frame, and sized
    // from the image to the attachment.
    const float iw = img.width() > 0 ? img.width() : att.width;
    const float ih = img.height() > 0 ? img.height() : att.height;
    const float kx = att.width / iw, ky = att.height / ih;
    const float n00 = m00 * kx, n01 = -m01 * ky;
    const float n10 = -m10 * kx, n11 = m11 * ky;
    const float sx = std::hypot(n00, n10);
    img.anchorX = 0.5f;
    img.anchorY = 0.5f;
    img.x = px;
    img.y = -py;
    img.rotation = sx > 0 ? std::atan2(n10, n00) / kRad : 0.f;
    img.xScale = sx;
    img.yScale = sx > 0 ? (n00 * n11 - n01 * n10) / sx : 0.f;  // shear is dropped
    const Color c{slot.color.r * att.color.r, slot.color.g * att.color.g,
                  slot.color.b * att.color.b, slot.color.a * att.color.a};
    img.alpha = c.a;
    if (auto* image = dynamic_cast<Image*>(&img)) {
        image->setFillColor(c.r, c.g, c.b);
        image->blendMode = slot.data->blend;
    }
}

void Skeleton::updateWorldTransform() {
    pose_.updateWorldTransform();
    const auto& slots = pose_.slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SlotView& sv = slotViews_[i];
        const RegionAttachment* att = pose_.attachment(i);
        DisplayObject* shown = nullptr;
        if (att) {
            auto it = sv.images.find(att);
            if (it == sv.images.end()) {
                it = sv.images.emplace(att, hook_ ? hook_(*att) : nullptr).first;
            }
            if (it->second) {
                shown = it->second.get();
                place(*shown, pose_.bones()[static_cast<std::size_t>(slots[i].data->bone)],
                      slots[i], *att);
            }
        }
        // Images not shown leave the group, so that its bounds are those of what is drawn;
        // they stay at hand for when their attachment comes back.
        for (auto& [a, img] : sv.images) {
            if (!img) continue;
            if (img.get() == shown) {
                if (img->parent() != sv.group.get()) sv.group->insert(img);
            } else if (img->parent() == sv.group.get()) {
                img->removeSelf();
            }
        }
    }
    if (debug && !boneView_) boneView_ = std::make_shared<BoneView>(pose_);
    if (boneView_) {
        if (debug && !boneView_->parent())
            group_->insert(boneView_);
        else if (!debug && boneView_->parent())
            boneView_->removeSelf();
    }
}

}  // namespace eng
