// The right pack's fixed tables: pictures, groups, cover textures, object images, fixed records.
#pragma once

#include <string>
#include <vector>

namespace artgen {

struct RightObject {
    std::string name;
    int x, y, w, h;  // top-left and size in content units
};

struct RightLevelSpec {
    std::string level;                         // "l01"
    std::vector<std::pair<int, int>> groups;   // colour number K and its piece count, ascending
    int picX, picY, picW, picH;                // the level picture "paint"
    int endX = 0, endY = 0, endW = 0, endH = 0;  // "paint_end"; endW 0: the level has none
    int texW, texH;                            // atlas texture, pixels at 1x
    std::vector<RightObject> objects;          // in the order the level places them
    std::vector<std::string> endHides;         // objects the end animation takes over
    int pieceCount() const;
    std::vector<std::string> names() const;    // every piece name, natural order
    bool hasEnd() const { return endW > 0; }
};

struct RightFixedPiece {
    std::string level, path;
    int w, h, x, y;
};

const std::vector<RightLevelSpec>& rightPack();
const std::vector<RightFixedPiece>& rightFixedPieces();
// Images of "res.right.anim.anim" that no scene places: the end animations' own.
const std::vector<std::string>& rightAnimationImages();

// Every piece rectangle of the pack: top-left within these, size within these, nothing beyond
// the far edges (content units).
constexpr int kRightMinX = 50, kRightMaxX = 558, kRightMinY = 36, kRightMaxY = 382;
constexpr int kRightMinSide = 30, kRightMaxW = 457, kRightMaxH = 327;
constexpr int kRightFarX = 616, kRightFarY = 439;
constexpr int kRightTotal = 273;
constexpr int kRightAnimImages = 64;

}  // namespace artgen
