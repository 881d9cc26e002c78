/*
 * Builds the level data of one picture by joining two tables, the piece rows of the pack and the
 * corner of each picture. Listing the levels and registering the scenes both hand the same builder
 * on as a callback, so a change to it reaches both.
 */
#include "game/simple/simplelevels.h"

#include <array>

#include "game/levels/piecerows.h"

namespace simplelevels {

namespace {

// Written by the art pipeline from the pictures it cuts.
#define ZOLVY_PIECE(pack, lvl, grp, path, w, h, x, y) PieceRow{lvl, grp, {path, w, h, x, y}},
const std::vector<PieceRow> kRows{
#include "pieces_simple.inc"
};
#undef ZOLVY_PIECE

// A missing corner would compile and leave {0, 0} for the last picture, while one too many is a
// compile error.
struct Place {
    float x, y;
};
// Each picture's top-left corner; the pictures differ in size, so each has its own.
constexpr std::array<Place, kCount> kPlaces{{{131, 152},
                                             {181, 67},
                                             {167, 78},
                                             {144, 78},
                                             {179, 64},
                                             {93, 106},
                                             {195, 62},
                                             {114, 59},
                                             {182, 61},
                                             {180, 53},
                                             {185, 57},
                                             {146, 56},
                                             {160, 52},
                                             {186, 44},
                                             {145, 61},
                                             {206, 58}}};

}  // namespace

LevelData level(int n) {
    // Pictures count from 1 and the array from 0: n = 16 reads {206, 58}. Outside 1 to 16 at()
    // throws, also for n = 0, whose index wraps to a huge size_t.
    const Place& at = kPlaces.at(size_t(n - 1));
    return packLevel("simple", n, kCount, kRows, at.x, at.y);
}

std::vector<LevelData> all() {
    return allLevels(kCount, level);
}

void registerScenes(eng::SceneManager& scenes) {
    registerLevelScenes(scenes, kCount, level);
}

}  // namespace simplelevels
