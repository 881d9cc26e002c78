/*
 * Looks up a picture's corner, adds the piece rows of the pack and lets the shared level helpers
 * build the data, the full list and the scenes from that one function.
 */
#include "game/symmetry/symmetrylevels.h"

#include <array>

#include "game/levels/piecerows.h"

namespace symmetrylevels {

namespace {

// Written by the art pipeline from the pictures it cuts.
#define ZOLVY_PIECE(pack, lvl, grp, path, w, h, x, y) PieceRow{lvl, grp, {path, w, h, x, y}},
// Each entry of the include expands to a PieceRow with its own trailing comma, and the pack
// argument is dropped. The vector is filled during static initialization, so static initializers
// elsewhere must not call level.
const std::vector<PieceRow> kRows{
#include "pieces_symmetry.inc"
};
#undef ZOLVY_PIECE

struct Place {
    float x, y;
};
// Top-left corner of each picture, l01 first.
constexpr std::array<Place, kCount> kPlaces{{{128, 59},
                                             {162, 61},
                                             {205, 48},
                                             {182, 53},
                                             {98, 64},
                                             {168, 46},
                                             {85, 58},
                                             {104, 93},
                                             {108, 81},
                                             {98, 37},
                                             {90, 70},
                                             {151, 60},
                                             {95, 73},
                                             {156, 50},
                                             {179, 53},
                                             {129, 52}}};

}  // namespace

LevelData level(int n) {
    // The index is not checked here, so n must be 1 to kCount; n = 5 reads {98, 64}.
    const Place& at = kPlaces[size_t(n - 1)];
    return packLevel("symmetry", n, kCount, kRows, at.x, at.y);
}

std::vector<LevelData> all() {
    return allLevels(kCount, level);
}

void registerScenes(eng::SceneManager& scenes) {
    registerLevelScenes(scenes, kCount, level);
}

}  // namespace symmetrylevels
