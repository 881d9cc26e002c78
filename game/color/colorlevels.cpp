#include "game/color/colorlevels.h"

#include "game/levels/piecerows.h"

namespace colorlevels {

namespace {

// Written by the art pipeline from the pictures it cuts.
#define ZOLVY_PIECE(pack, lvl, grp, path, w, h, x, y) PieceRow{lvl, grp, {path, w, h, x, y}},
const std::vector<PieceRow> kRows{
#include "pieces_color.inc"
};
#undef ZOLVY_PIECE

}  // namespace

LevelData level(int n) {
    // Two pictures sit one unit off the others.
    return packLevel("color", n, kCount, kRows, n == 5 ? 59.0f : n == 12 ? 57.0f : 58.0f, 54);
}

std::vector<LevelData> all() {
    return allLevels(kCount, level);
}

void registerScenes(eng::SceneManager& scenes) {
    registerLevelScenes(scenes, kCount, level);
}

}  // namespace colorlevels
