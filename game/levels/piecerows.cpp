/*
 * Turns a pack's flat rows into the data of its levels, then into scenes. packLevel joins the
 * names from levelName with the pieces that piecesOf picks out and sorts. allLevels and
 * registerLevelScenes leave the building of each level to a callback, which they call with n from
 * 1 to count.
 */
#include "game/levels/piecerows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/SceneManager.h"
#include "game/levels/levelscene.h"

std::string levelName(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "l%02d", n);
    return buf;
}

namespace {
// The piece's number within its group: "c3-12" gives 12.
int pieceNumber(const std::string& path) {
    // Without a dash the number is 0, so such a path sorts before the positive ones.
    auto dash = path.rfind('-');
    return dash == std::string::npos ? 0 : std::atoi(path.c_str() + dash + 1);
}
}  // namespace

PiecesTable piecesOf(const std::vector<PieceRow>& rows, std::string_view level) {
    PiecesTable t;
    for (const auto& r : rows)
        if (r.level == level) t[std::string(r.group)].push_back(r.piece);
    // Stable, so pieces with equal numbers keep their row order.
    for (auto& [key, list] : t)
        std::stable_sort(list.begin(), list.end(), [](const PieceRecord& a, const PieceRecord& b) {
            return pieceNumber(a.path) < pieceNumber(b.path);
        });
    return t;
}

LevelData packLevel(const std::string& pack, int n, int count, const std::vector<PieceRow>& rows,
                    float x, float y) {
    LevelData d;
    d.pack = pack;
    d.level = levelName(n);
    // With 12 levels, 11 leads to 12 and 12 to 1; count must not be 0.
    d.next_level = levelName(n % count + 1);
    d.paint_x = x;
    d.paint_y = y;
    d.pieces = piecesOf(rows, d.level);
    return d;
}

std::vector<LevelData> allLevels(int count, const std::function<LevelData(int)>& level) {
    std::vector<LevelData> v;
    for (int n = 1; n <= count; ++n) v.push_back(level(n));
    return v;
}

void registerLevelScenes(eng::SceneManager& scenes, int count,
                         const std::function<LevelData(int)>& level) {
    for (int n = 1; n <= count; ++n) {
        LevelData d = level(n);
        const std::string name = d.sceneName();
        // The factory keeps its own copy of d, which outlives this loop.
        scenes.registerScene(name, [d] { return std::make_unique<levelscene>(d); });
    }
}
