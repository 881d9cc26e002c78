/*
 * Carries the placement, hit testing and touch listeners shared by the nodes of the display tree.
 * Transforms are worked out on each call by climbing the raw parent_ links to the topmost
 * ancestor, so moving a parent needs no update of its children. For a detached object, content
 * coordinates are therefore only those of its own topmost ancestor. Reordering goes through the
 * parent Group, which keeps parent_ up to date.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"

namespace eng {

namespace {
Point gDefaultAnchor{0.5f, 0.5f};
}

DisplayObject::DisplayObject() : anchorX(gDefaultAnchor.x), anchorY(gDefaultAnchor.y) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setDefaultAnchor(float ax, float ay) {
    gDefaultAnchor = {ax, ay};
}
Point DisplayObject::defaultAnchor() {
    return gDefaultAnchor;
}

void DisplayObject::removeSelf() {
    // May destroy this object when the parent held the last reference, so nothing may follow it.
    if (parent_) parent_->remove(this);
}

void DisplayObject::toFront() {
    if (!parent_) return;
    Group* p = parent_;
    // insert takes the object out of the group before putting it back; this reference keeps it
    // alive in between.
    auto self = shared_from_this();
    p->insert(self);
}

void DisplayObject::toBack() {
    if (!parent_) return;
    Group* p = parent_;
    auto self = shared_from_this();
    p->insert(0, self);
}

Affine DisplayObject::localTransform() const {
    Affine m = Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(xScale, yScale);
    // With width 100, anchor 0.5, scale 2, x 200 and no rotation, the rectangle runs from 100 to
    // 300 in the parent.
    if (!isGroup_) m = m * Affine::translate(-anchorX * width(), -anchorY * height());
    return m;
}

Affine DisplayObject::drawTransform(const Affine& parentWorld) const {
    Affine m = parentWorld * localTransform();
    if (snapToPixels) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    return m;
}

Affine DisplayObject::contentTransform() const {
    Affine m = localTransform();
    // Each ancestor multiplies on the left, so the object's own transform is applied first.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

DisplayObject::Bounds DisplayObject::contentBounds() const {
    Bounds r = localRect();
    Affine m = contentTransform();
    // Under rotation any corner may be the outermost, so all four are mapped.
    Point c[4] = {m.apply(r.xMin, r.yMin), m.apply(r.xMax, r.yMin), m.apply(r.xMax, r.yMax),
                  m.apply(r.xMin, r.yMax)};
    Bounds b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Point& p : c) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

Point DisplayObject::localToContent(float lx, float ly) const {
    return contentTransform().apply(lx, ly);
}

Point DisplayObject::contentToLocal(float cx, float cy) const {
    return contentTransform().inverse().apply(cx, cy);
}

int DisplayObject::addTouchListener(TouchListener fn) {
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(fn));
    return id;
}

void DisplayObject::removeTouchListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool DisplayObject::dispatchTouch(TouchEvent& e) {
    // A listener may remove listeners or the object itself: work on a copy, keep us alive.
    auto keep = weak_from_this().lock();
    // Changes to the list count from the next event on: a listener removed by an earlier one still
    // gets its turn in this pass.
    auto ls = listeners_;
    e.target = this;
    for (auto& l : ls)
        if (l.second && l.second(e)) return true;
    return false;
}

void DisplayObject::setMask(std::shared_ptr<Mask> m) {
    mask_ = std::move(m);
    maskChanged();
}

bool DisplayObject::hitLocal(Point p) const {
    Bounds r = localRect();
    // Written as a negation so that a NaN coordinate misses; points on the edges hit.
    if (!(p.x >= r.xMin && p.x <= r.xMax && p.y >= r.yMin && p.y <= r.yMax)) return false;
    if (!mask_) return true;
    float w = r.xMax - r.xMin, h = r.yMax - r.yMin;
    // Guards the divisions below, which turn the point into fractions of the rectangle: 20 in a
    // width of 80 is 0.25.
    if (w <= 0 || h <= 0) return false;
    return mask_->opaqueAt((p.x - r.xMin) / w, (p.y - r.yMin) / h);
}

bool DisplayObject::hitTest(float cx, float cy) const {
    return hitLocal(contentToLocal(cx, cy));
}

float DisplayObject::getProp(Prop p) const {
    switch (p) {
        case Prop::X:
            return x;
        case Prop::Y:
            return y;
        case Prop::XScale:
            return xScale;
        case Prop::YScale:
            return yScale;
        case Prop::Rotation:
            return rotation;
        case Prop::Alpha:
            return alpha;
        case Prop::Width:
            return width();
        case Prop::Height:
            return height();
    }
    return 0;
}

void DisplayObject::setProp(Prop p, float v) {
    // A NaN or infinite value leaves the property as it was.
    if (!std::isfinite(v)) return;
    switch (p) {
        case Prop::X:
            x = v;
            break;
        case Prop::Y:
            y = v;
            break;
        case Prop::XScale:
            xScale = v;
            break;
        case Prop::YScale:
            yScale = v;
            break;
        case Prop::Rotation:
            rotation = v;
            break;
        case Prop::Alpha:
            alpha = std::clamp(v, 0.0f, 1.0f);
            break;
        case Prop::Width:
            setWidth(v);
            break;
        case Prop::Height:
            setHeight(v);
            break;
    }
}

void DisplayObject::draw(RenderContext&, const Affine&, float) {}

}  // namespace eng
