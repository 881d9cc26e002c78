// Sprite-sheet descriptors as the engine reads them.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/packer.h"

namespace artgen {

struct SheetFrame {
    std::string name;
    Rect rect;  // in the 1x texture
};

// {"frames": [...], "frameIndex": {...}, "sheetContentWidth": .., "sheetContentHeight": ..}
// with the frames numbered from 1 in natural name order, whatever order they come in.
std::string sheetJson(std::vector<SheetFrame> frames, int textureW, int textureH);

}  // namespace artgen
