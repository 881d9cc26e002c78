// The right pack's fixed tables: pictures, groups, cover textures, object images, fixed records.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/pack.h"

namespace artgen {

struct RightObject {
    std::string name;
    int x, y, w, h;  // top-left and size in content units
};

// What a right-pack level has beside its pieces.
struct RightLevelArt {
    std::string level;
    int endX = 0, endY = 0, endW = 0, endH = 0;  // "paint_end"; endW 0: the level has none
    std::vector<RightObject> objects;            // in the order the level places them
    std::vector<std::string> endHides;           // objects the end animation takes over
    std::string animation;                       // the end animation's name in its skeleton
    std::vector<std::string> events;             // events its skeleton must key
    bool hasEnd() const { return endW > 0; }
};

const PackSpec& rightPack();
// Throws ArtError for a level the pack does not have.
const RightLevelArt& rightLevelArt(const std::string& level);
// Images of "res.right.anim.anim" that no scene places: the end animations' own.
const std::vector<std::string>& rightAnimationImages();

// Every piece rectangle of the pack has its top-left corner within these and its size within
// these (content units); the pack's bounds keep it from reaching beyond x 616 or y 439.
constexpr int kRightMaxX = 558, kRightMaxY = 382;
constexpr int kRightMinSide = 30, kRightMaxW = 457, kRightMaxH = 327;
constexpr int kRightAnimImages = 64;

}  // namespace artgen
