#pragma once

namespace eng {

struct FrameEvent {
    double time = 0;  // ms, engine clock
    int frame = 0;    // frames since start, from 1
};

}  // namespace eng
