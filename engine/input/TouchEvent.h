#pragma once
#include <string>

namespace eng {

class DisplayObject;

// One touch event in content coordinates. Mouse and fingers both make them.
struct TouchEvent {
    std::string phase;  // "began", "moved", "ended", "cancelled"
    float x = 0, y = 0;
    float xStart = 0, yStart = 0;     // where this touch began
    int id = 0;                       // the mouse is touch 0
    double time = 0;                  // ms, engine clock
    DisplayObject* target = nullptr;  // the object whose listener is being called
};

}  // namespace eng
