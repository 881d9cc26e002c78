#pragma once
#include <functional>
#include <memory>

#include "engine/anim/Transitions.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"

namespace eng {

class Engine;

struct ScrollViewOptions {
    // The viewport, in the view's own frame from its origin (x, y).
    float width = 800, height = 480;
    // Space kept above the content at the top end and below it at the bottom end.
    float topPadding = 0, bottomPadding = 0;
};

// A vertical scroll view without background or bar. What scrolls goes into content(); a
// drag anywhere in the viewport moves it, following the finger one to one and stopping at
// the two ends (no momentum, no overshoot). Drawing is clipped to the viewport.
//
// Children inserted into the view itself, not into content(), stay put above the content.
class ScrollView : public Group {
  public:
    ScrollView(Engine& engine, ScrollViewOptions options);
    ~ScrollView() override;

    Group& content() { return *content_; }

    // The content's y at the two ends: top end = topPadding; bottom end puts the content's
    // lowest point bottomPadding above the viewport's bottom (never below the top end).
    float topEnd() const;
    float bottomEnd() const;
    float scrollY() const { return content_->y; }

    // Glides to an end over timeMs on the engine clock, then calls onComplete. A drag or
    // another scroll stops a glide that is still running (without its onComplete).
    void scrollToTop(double timeMs, std::function<void()> onComplete = {});
    void scrollToBottom(double timeMs, std::function<void()> onComplete = {});

    // A button inside the view hands over a touch that has started to move: from now on
    // the view has the touch's focus and scrolls with it from the current point.
    void takeFocus(TouchEvent& e);
    bool dragging() const { return dragId_ >= 0; }

    void draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) override;

  private:
    void scrollTo(float y, double timeMs, std::function<void()> onComplete);
    bool onTouch(TouchEvent& e);
    void startDrag(const TouchEvent& e);

    Engine& engine_;
    ScrollViewOptions options_;
    std::shared_ptr<Group> content_;
    TransitionHandle glide_;
    int dragId_ = -1;
    float dragStartTouchY_ = 0, dragStartContentY_ = 0;
};

}  // namespace eng
