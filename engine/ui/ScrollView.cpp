#include "engine/ui/ScrollView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
    glide_.cancel();
}

float ScrollView::topEnd() const {
    return options_.topPadding;
}

float ScrollView::bottomEnd() const {
    float contentBottom = 0;
    if (content_->numChildren() > 0) contentBottom = std::max(0.0f, content_->localRect().yMax);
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
    if (e.id != dragId_) return true;
    if (e.phase == "moved") {
        float y = dragStartContentY_ + (e.y - dragStartTouchY_);
        content_->y = std::clamp(y, bottomEnd(), topEnd());
    } else if (e.phase == "ended" || e.phase == "cancelled") {
        dragId_ = -1;
        engine_.setFocus(nullptr, e.id);
    }
    return true;
}

void ScrollView::draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) {
    if (!isVisible || parentAlpha * alpha <= 0) return;
    // The viewport's box in output pixels (exact while the view is not rotated).
    Affine world = parentWorld * localTransform();
    Point corners[4] = {world.apply(0, 0), world.apply(options_.width, 0),
                        world.apply(options_.width, options_.height),
                        world.apply(0, options_.height)};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    SDL_Rect clip{int(std::floor(x0)), int(std::floor(y0)), 0, 0};
    clip.w = int(std::ceil(x1)) - clip.x;
    clip.h = int(std::ceil(y1)) - clip.y;

    SDL_Renderer* r = rc.sdl();
    rc.flush();
    bool hadClip = r && SDL_RenderIsClipEnabled(r);
    SDL_Rect old{};
    if (hadClip) {
        SDL_RenderGetClipRect(r, &old);
        SDL_Rect both{};
        if (!SDL_IntersectRect(&old, &clip, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    if (clip.w <= 0 || clip.h <= 0) return;  // nothing of the viewport is on screen
    if (r) SDL_RenderSetClipRect(r, &clip);
    Group::draw(rc, parentWorld, parentAlpha);
    rc.flush();
    if (r) SDL_RenderSetClipRect(r, hadClip ? &old : nullptr);
}

}  // namespace eng
