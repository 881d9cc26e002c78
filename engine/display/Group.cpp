/*
 * Owns an ordered list of children, drawn from index 0 upwards, so later ones lie on top. insert
 * and remove keep the list and each child's parent_ in step, which gives an object at most one
 * parent. Size is computed from the children on demand; drawing passes the combined transform and
 * alpha down, while hit testing passes content coordinates unchanged.
 */
#include "engine/display/Group.h"

#include <algorithm>

namespace eng {

Group::Group() {
    isGroup_ = true;
}

Group::~Group() {
    // Handles elsewhere may keep children alive, and their raw parent_ must not point at a dead
    // group.
    for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(std::shared_ptr<DisplayObject> child) {
    insert(numChildren(), std::move(child));
}

void Group::insert(int index, std::shared_ptr<DisplayObject> child) {
    if (!child || child.get() == this) return;
    // A group cannot go inside its own subtree.
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p == child.get()) return;
    if (child->parent_) child->parent_->remove(child.get());
    // Clamped after the removal: bringing the first of three children to the front asks for index
    // 3, but two remain, so it lands at 2.
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    children_.insert(children_.begin() + index, std::move(child));
}

void Group::remove(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    auto keep = *it;  // the caller may hold the last reference through this
    children_.erase(it);
    keep->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> Group::child(int i) const {
    if (i < 0 || i >= numChildren()) return nullptr;
    return children_[std::size_t(i)];
}

int Group::indexOf(const DisplayObject* c) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[std::size_t(i)].get() == c) return i;
    return -1;
}

// Hidden children count too. With nothing to measure the box is all zeros.
DisplayObject::Bounds Group::localRect() const {
    bool any = false;
    Bounds b;
    for (const auto& c : children_) {
        Bounds r = c->localRect();
        // A line, with only one side zero, still counts; a group without children is left out so
        // that its origin does not stretch the box.
        if (r.xMax - r.xMin <= 0 && r.yMax - r.yMin <= 0 && !c->isGroup_) continue;
        if (c->isGroup_ && static_cast<const Group*>(c.get())->children_.empty()) continue;
        Affine m = c->localTransform();
        Point pts[4] = {m.apply(r.xMin, r.yMin), m.apply(r.xMax, r.yMin), m.apply(r.xMax, r.yMax),
                        m.apply(r.xMin, r.yMax)};
        for (const Point& p : pts) {
            if (!any) {
                // The first corner starts the box; starting from zeros would drag it to the
                // origin.
                b = {p.x, p.y, p.x, p.y};
                any = true;
            }
            b.xMin = std::min(b.xMin, p.x);
            b.yMin = std::min(b.yMin, p.y);
            b.xMax = std::max(b.xMax, p.x);
            b.yMax = std::max(b.yMax, p.y);
        }
    }
    return b;
}

float Group::width() const {
    Bounds b = localRect();
    return b.xMax - b.xMin;
}

float Group::height() const {
    Bounds b = localRect();
    return b.yMax - b.yMin;
}

bool Group::hitTest(float cx, float cy) const {
    bool any = false;
    for (const auto& c : children_) {
        if (!c->isVisible || c->alpha <= 0) continue;
        if (c->hitTest(cx, cy)) {
            any = true;
            break;
        }
    }
    if (!any) return false;
    return !mask() || hitLocal(contentToLocal(cx, cy));
}

void Group::draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) {
    // A group at 0.5 inside one at 0.5 draws its children at 0.25.
    float a = parentAlpha * alpha;
    if (!isVisible || a <= 0) return;
    Affine world = drawTransform(parentWorld);
    // Hold each child while it draws: a subclass may detach itself from inside draw().
    for (std::size_t i = 0; i < children_.size(); ++i) {
        auto c = children_[i];
        // The covering sibling is asked about the alpha it will be drawn under, this group's own
        // included.
        if (c->hiddenUnderNext && i + 1 < children_.size() && children_[i + 1]->drawsOpaque(a))
            continue;
        c->draw(rc, world, a);
    }
}

}  // namespace eng
