#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/leveldata.h"
#include "game/painting/pieces.h"

namespace eng {
class SceneManager;
}

// One row of a pack's generated pieces table: which level and group a piece belongs to.
struct PieceRow {
    std::string_view level, group;
    PieceRecord piece;
};

// "l07" for 7.
std::string levelName(int n);

// The pieces table of one level out of a pack's rows, each group's records in the order of
// their numbers ("c3-2" before "c3-12").
PiecesTable piecesOf(const std::vector<PieceRow>& rows, std::string_view level);

// Level n (1 to count) of a pack whose picture lies at x, y: its names, its next level ("l01"
// after the last) and its pieces table from the rows.
LevelData packLevel(const std::string& pack, int n, int count, const std::vector<PieceRow>& rows,
                    float x, float y);
// Levels 1 to count.
std::vector<LevelData> allLevels(int count, const std::function<LevelData(int)>& level);

// Registers the scenes of levels 1 to count under their scene names.
void registerLevelScenes(eng::SceneManager& scenes, int count,
                         const std::function<LevelData(int)>& level);
