#pragma once

namespace eng {

// A rectangle within a texture or sheet, in its units.
struct FrameRect {
    int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace eng
