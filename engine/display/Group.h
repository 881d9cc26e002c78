#pragma once
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace eng {

class Group : public DisplayObject {
  public:
    Group();
    ~Group() override;
    // On top; takes the child from its old parent.
    void insert(std::shared_ptr<DisplayObject> child);
    // At a 0-based index (clamped); takes the child from its old parent.
    void insert(int index, std::shared_ptr<DisplayObject> child);
    void remove(DisplayObject* child);
    int numChildren() const { return int(children_.size()); }
    std::shared_ptr<DisplayObject> child(int i) const;
    int indexOf(const DisplayObject* child) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    // The box of the children, in the group's frame.
    Bounds localRect() const override;
    float width() const override;
    float height() const override;
    bool hitTest(float cx, float cy) const override;
    void draw(RenderContext& rc, const Affine& parentWorld, float parentAlpha) override;

  private:
    friend class DisplayObject;
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace eng
