// Touch masks made from the covers they lie under.
#pragma once

#include "tools/artgen/raster.h"

namespace artgen {

// The touch mask of a piece, w x h pixels at 1x: white exactly where the piece's cover is fully
// opaque with one pixel to spare all round, at 1x (`cover1`) and at 2x (`cover2`, twice the
// size), black elsewhere. The engine draws each mask white under its cover and stretches it
// over the record's rectangle; a mask any softer or wider shows through a neighbour's soft
// edge as a light crack along the cut line.
Gray touchMask(const Gray& cover1, const Gray& cover2, int w, int h);

}  // namespace artgen
