// A covered picture composed the way the engine draws it.
#pragma once

#include <vector>

#include "tools/artgen/packer.h"
#include "tools/artgen/raster.h"

namespace artgen {

struct PlacedPiece {
    int x = 0, y = 0;            // top-left in picture units
    Rect frame;                  // cover frame in the 1x texture
    const Gray* mask = nullptr;  // 1x touch mask, stretched over w x h units; none: no mask
};

// The picture at `scale` (1 or 2) with, for each piece in order, its touch mask in white and
// its cover from `atlas` (the texture at the same scale) above it. The mask is stretched with
// bilinear filtering as the engine's renderer does.
Rgba composeCovered(const Rgba& picture, const Rgba& atlas, int scale,
                    const std::vector<PlacedPiece>& pieces);

}  // namespace artgen
