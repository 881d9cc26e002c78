#pragma once

namespace eng {

struct Point {
    float x = 0, y = 0;
};

}  // namespace eng
