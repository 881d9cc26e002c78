#include "game/simple/simplelevels.h"

#include <array>

#include "engine/scene/SceneManager.h"
#include "game/levels/levelscene.h"
#include "game/levels/piecerows.h"

namespace simplelevels {

namespace {

// Written by the art pipeline from the pictures it cuts.
#define ZOLVY_PIECE(pack, lvl, grp, path, w, h, x, y) PieceRow{lvl, grp, {path, w, h, x, y}},
const std::vector<PieceRow> kRows{
#include "pieces_simple.inc"
};
#undef ZOLVY_PIECE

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
    LevelData d;
    d.pack = "simple";
    d.level = levelName(n);
    d.next_level = levelName(n % kCount + 1);
    d.paint_x = kPlaces.at(size_t(n - 1)).x;
    d.paint_y = kPlaces.at(size_t(n - 1)).y;
    d.pieces = piecesOf(kRows, d.level);
    return d;
}

std::vector<LevelData> all() {
    std::vector<LevelData> v;
    for (int n = 1; n <= kCount; ++n) v.push_back(level(n));
    return v;
}

void registerScenes(eng::SceneManager& scenes) {
    for (const LevelData& d : all())
        scenes.registerScene(d.sceneName(), [d] { return std::make_unique<levelscene>(d); });
}

}  // namespace simplelevels
