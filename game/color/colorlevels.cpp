#include "game/color/colorlevels.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/scene/SceneManager.h"
#include "game/levels/levelscene.h"

namespace colorlevels {

namespace {

struct PieceRow {
    std::string_view level, group;
    PieceRecord piece;
};

// Written by the art pipeline from the pictures it cuts.
#define ZOLVY_PIECE(pack, lvl, grp, path, w, h, x, y) PieceRow{lvl, grp, {path, w, h, x, y}},
const PieceRow kRows[] = {
#include "pieces_color.inc"
};
#undef ZOLVY_PIECE

std::string levelName(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "l%02d", n);
    return buf;
}

// The piece's number within its group: "c3-12" gives 12.
int pieceNumber(const std::string& path) {
    auto dash = path.rfind('-');
    return dash == std::string::npos ? 0 : std::atoi(path.c_str() + dash + 1);
}

PiecesTable piecesOf(const std::string& lvl) {
    PiecesTable t;
    for (const auto& r : kRows)
        if (r.level == lvl) t[std::string(r.group)].push_back(r.piece);
    for (auto& [key, list] : t)
        std::stable_sort(list.begin(), list.end(), [](const PieceRecord& a, const PieceRecord& b) {
            return pieceNumber(a.path) < pieceNumber(b.path);
        });
    return t;
}

}  // namespace

LevelData level(int n) {
    LevelData d;
    d.pack = "color";
    d.level = levelName(n);
    d.next_level = levelName(n % kCount + 1);
    // Two pictures sit one unit off the others.
    d.paint_x = n == 5 ? 59.0f : n == 12 ? 57.0f : 58.0f;
    d.paint_y = 54;
    d.pieces = piecesOf(d.level);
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
