// The symmetry pack's tables: pictures whose covers lie on one half (three quarters in l16).
#pragma once

#include <string>

#include "tools/artgen/pack.h"

namespace artgen {

const PackSpec& symmetryPack();

// Where a symmetry picture's covers lie, in content units.
struct CoveredPart {
    enum class Kind { RightHalf, BottomHalf, ThreeQuarters } kind;
    int from;       // halves: the smallest x (right) or y (bottom) of the pieces
    int qx, qy;     // three quarters: the lines the quarters begin at
    double middle;  // halves: the picture's middle line
};
// The covered part of a level of the pack ("l01" .. "l16").
CoveredPart symmetryCoveredPart(const std::string& level);

}  // namespace artgen
