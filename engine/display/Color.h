#pragma once

namespace eng {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

}  // namespace eng
