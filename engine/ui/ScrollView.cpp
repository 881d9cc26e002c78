/*
 * Scrolls a content group vertically by changing its y between bottomEnd and topEnd, either
 * straight from a finger or through a timed glide. Starting a drag or another glide first cancels
 * the one still running. The ends are worked out again on each call from the content's current
 * bounds, so content may grow or shrink between touches.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/gfx/RenderContext.h"

namespace eng {

namespace {

// Takes touches over the whole viewport, so that a drag between two items scrolls too.
// Draws nothing.
class ViewportArea final : public DisplayObject {
  public:
    ViewportArea(float w, float h) : w_(w), h_(h) {
        anchorX = 0;
        anchorY = 0;
    }
    float width() const override { return w_; }
    float height() const override { return h_; }
    void draw(RenderContext&, const Affine&, float) override {}

  private:
    float w_, h_;
};

}  // namespace

ScrollView::ScrollView(Engine& engine, ScrollViewOptions options)
    : engine_(engine), options_(options), content_(std::make_shared<Group>()) {
    insert(std::make_shared<ViewportArea>(options_.width, options_.height));
    insert(content_);
    content_->y = topEnd();
    addTouchListener([this](TouchEvent& e) { return onTouch(e); });
}

ScrollView::~ScrollView() {
    // Stops a running glide so that its onComplete does not fire after the view is gone.
    glide_.cancel();
}

float ScrollView::topEnd() const {
    return options_.topPadding;
}

float ScrollView::bottomEnd() const {
    float contentBottom = 0;
    if (content_->numChildren() > 0) contentBottom = std::max(0.0f, content_->localRect().yMax);
    // With height 480, bottom padding 20 and content reaching down to 1000, the end is -540.
    // Content reaching only to 100 would give 360, so the minimum pins it to the top end and
    // nothing scrolls. This also keeps the clamp in onTouch valid, which needs its low bound no
    // higher than its high one.
    float end = options_.height - options_.bottomPadding - contentBottom;
    return std::min(end, topEnd());
}

void ScrollView::scrollToTop(double timeMs, std::function<void()> onComplete) {
    scrollTo(topEnd(), timeMs, std::move(onComplete));
}

void ScrollView::scrollToBottom(double timeMs, std::function<void()> onComplete) {
    scrollTo(bottomEnd(), timeMs, std::move(onComplete));
}

void ScrollView::scrollTo(float y, double timeMs, std::function<void()> onComplete) {
    glide_.cancel();
    TransitionParams p;
    p.y = y;
    p.time = std::max(0.0, timeMs);
    p.easing = Easing::OutQuad;
    p.onComplete = std::move(onComplete);
    glide_ = engine_.transitions().to(content_, std::move(p));
}

void ScrollView::startDrag(const TouchEvent& e) {
    glide_.cancel();
    dragId_ = e.id;
    dragStartTouchY_ = e.y;
    dragStartContentY_ = content_->y;
}

void ScrollView::takeFocus(TouchEvent& e) {
    engine_.setFocus(this, e.id);
    startDrag(e);
}

bool ScrollView::onTouch(TouchEvent& e) {
    if (e.phase == "began") {
        engine_.setFocus(this, e.id);
        startDrag(e);
        return true;
    }
    // Events of a finger other than the dragging one are consumed without moving anything.
    if (e.id != dragId_) return true;
    if (e.phase == "moved") {
        // Measured from the drag's start, not the last move: a finger that went 80 past an end
        // must come back 80 before the content follows.
        float y = dragStartContentY_ + (e.y - dragStartTouchY_);
        content_->y = std::clamp(y, bottomEnd(), topEnd());
    } else if (e.phase == "ended" || e.phase == "cancelled") {
        dragId_ = -1;
        engine_.setFocus(nullptr, e.id);
    }
    return true;
}

void ScrollView::draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) {
    // Leaves before pushClip, so each push keeps its matching pop.
    if (!isVisible || parentAlpha * alpha <= 0) return;
    // The viewport's box in output pixels (exact while the view is not rotated).
    Affine world = drawTransform(parentWorld);
    Point corners[4] = {world.apply(0, 0), world.apply(options_.width, 0),
                        world.apply(options_.width, options_.height),
                        world.apply(0, options_.height)};
    // Takes the extremes of all four corners, since a flipped or rotated view can put any of them
    // leftmost or topmost.
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    rc.pushClip(x0, y0, x1, y1);
    Group::draw(rc, parentWorld, parentAlpha);
    rc.popClip();
}

}  // namespace eng
