#pragma once

namespace eng {

// The properties that property transitions can move.
enum class Prop { X, Y, XScale, YScale, Rotation, Alpha, Width, Height };

// Anything a transition can move. Display objects implement it.
class Animatable {
  public:
    virtual ~Animatable() = default;
    virtual float getProp(Prop p) const = 0;
    virtual void setProp(Prop p, float v) = 0;
};

}  // namespace eng
