#include "game/color/colorlevels.h"

#include "engine/scene/SceneManager.h"
#include "game/levels/levelscene.h"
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
    LevelData d;
    d.pack = "color";
    d.level = levelName(n);
    d.next_level = levelName(n % kCount + 1);
    // Two pictures sit one unit off the others.
    d.paint_x = n == 5 ? 59.0f : n == 12 ? 57.0f : 58.0f;
    d.paint_y = 54;
    d.pieces = piecesOf(kRows, d.level);
    return d;
}

std::vector<LevelData> all() {
    std::vector<LevelData> v;
    for (int n = 1; n <= kCount; ++n) v.push_back(level(n));
    return v;
}

void registerScenes(eng::SceneManager& scenes) {
    for (int n = 1; n <= kCount; ++n) {
        LevelData d = level(n);
        const std::string name = d.sceneName();
        scenes.registerScene(name, [d] { return std::make_unique<levelscene>(d); });
    }
}

}  // namespace colorlevels
