#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animatable.h"
#include "engine/display/Mask.h"
#include "engine/display/Point.h"
#include "engine/gfx/Affine.h"
#include "engine/input/TouchEvent.h"

namespace eng {

class Group;
class RenderContext;

// A node of the display tree. Parents own their children through shared_ptr, so a handle
// kept after removeSelf() stays valid (it is only detached).
//
// Local frame: the object's own rectangle spans 0..width() x 0..height(); the transform to
// the parent is translate(x, y) * rotate(rotation) * scale(xScale, yScale) *
// translate(-anchorX * width(), -anchorY * height()). Groups have no rectangle of their own
// and ignore their anchor: their origin sits at (x, y).
class DisplayObject : public Animatable, public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    float x = 0, y = 0;
    float anchorX, anchorY;  // from the default at construction
    float xScale = 1, yScale = 1;
    float rotation = 0;  // degrees, clockwise on screen
    float alpha = 1;
    bool isVisible = true;
    std::string name;
    // For hit-test areas drawn under a picture (a piece's touch mask under its cover): not
    // drawn while the next sibling is drawn fully opaque, which its owner promises covers
    // all it would show. Drawn as usual once that sibling fades or goes.
    bool hiddenUnderNext = false;
    // Drawn with its origin on a whole output pixel (scenery drifting slower than a pixel a
    // frame): the frame then changes only when it crosses one, not every frame. A group's
    // children keep their places relative to it.
    bool snapToPixels = false;

    // Engine default 0.5, 0.5; new objects take the value current at their construction.
    static void setDefaultAnchor(float ax, float ay);
    static Point defaultAnchor();

    // Own size, before scale.
    virtual float width() const { return 0; }
    virtual float height() const { return 0; }
    virtual void setWidth(float) {}
    virtual void setHeight(float) {}

    Group* parent() const { return parent_; }
    void removeSelf();
    void toFront();
    void toBack();

    struct Bounds {
        float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    };
    // Axis-aligned box around the object in content coordinates.
    Bounds contentBounds() const;
    // Between the object's local frame (0..width, 0..height) and content coordinates.
    Point localToContent(float lx, float ly) const;
    Point contentToLocal(float cx, float cy) const;

    // Local frame to parent, and local frame to content (the stage root's frame).
    Affine localTransform() const;
    Affine contentTransform() const;
    // Local frame to output pixels, as drawn under parentWorld (snapped when asked).
    Affine drawTransform(const Affine& parentWorld) const;
    // The own rectangle in the local frame (a group's is its children's box).
    virtual Bounds localRect() const { return {0, 0, width(), height()}; }

    // Listeners run in the order added; one returning true takes the event.
    using TouchListener = std::function<bool(TouchEvent&)>;
    int addTouchListener(TouchListener fn);
    void removeTouchListener(int id);
    bool hasTouchListeners() const { return !listeners_.empty(); }
    // Calls the listeners with target set to this; true when one took it.
    bool dispatchTouch(TouchEvent& e);

    // Stretched over localRect(); shapes drawing (images, rects) and the touch area.
    void setMask(std::shared_ptr<Mask> m);
    const std::shared_ptr<Mask>& mask() const { return mask_; }

    // Whether a content point falls on this object's touch area (its rectangle, or for a
    // group any child's area; then the mask). Ignores visibility and alpha.
    virtual bool hitTest(float cx, float cy) const;

    float getProp(Prop p) const override;
    void setProp(Prop p, float v) override;

    // Draws itself; parentWorld maps the parent's frame to output pixels.
    virtual void draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha);
    // Whether it draws at full opacity (nothing of what lies below shows through what it
    // covers) under a parent drawn at parentAlpha.
    virtual bool drawsOpaque(float) const { return false; }

  protected:
    // Local point inside the own rectangle and the mask.
    bool hitLocal(Point local) const;
    virtual void maskChanged() {}

  private:
    friend class Group;
    Group* parent_ = nullptr;
    bool isGroup_ = false;
    std::shared_ptr<Mask> mask_;
    std::vector<std::pair<int, TouchListener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace eng
