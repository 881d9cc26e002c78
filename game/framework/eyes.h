#pragma once
#include <memory>

#include "engine/display/DisplayObject.h"
#include "engine/input/TouchEvent.h"

// Pupils that look towards the finger. The module (registry field eyeshelper) makes the
// instances with newEyes; the caller registers touch() as a listener of the layer the
// touches fall on, and lets the touch go on.
class eyes {
  public:
    std::shared_ptr<eng::DisplayObject> imagerect;
    float x = 0, y = 0;
    float radius = 0;

    std::shared_ptr<eyes> newEyes(float x, float y, float radius,
                                  std::shared_ptr<eng::DisplayObject> image) const;
    void touch(const eng::TouchEvent& event);
};
