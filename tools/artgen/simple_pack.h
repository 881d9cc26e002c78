// The simple pack's tables: sixteen pictures of a few big pieces each.
#pragma once

#include "tools/artgen/pack.h"

namespace artgen {

const PackSpec& simplePack();

// Where a frame must lie in its level's cover texture (the sheet l01 is fixed to the pixel).
struct FixedFrame {
    std::string level, path;
    int x, y;
};
const std::vector<FixedFrame>& simpleFixedFrames();

}  // namespace artgen
