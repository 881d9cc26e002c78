#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/leveldata.h"

namespace eng {
class SceneManager;
}

// One row of a pack's pieces table as the art pipeline writes it (pieces_<pack>.inc).
struct PieceRow {
    std::string_view level, group;
    PieceRecord piece;
};

// "l01" for 1.
std::string levelName(int n);

// The pieces table of one level: its rows by group, each group in the order of its numbers.
PiecesTable piecesOf(std::span<const PieceRow> rows, std::string_view level);

// Level n (1 to count) of a pack whose picture lies at x, y: its names, its next level ("l01"
// after the last) and its pieces table from the rows.
LevelData packLevel(const std::string& pack, int n, int count, std::span<const PieceRow> rows,
                    float x, float y);
// Levels 1 to count.
std::vector<LevelData> allLevels(int count, const std::function<LevelData(int)>& level);

// Registers the scenes of levels 1 to count under their scene names.
void registerLevelScenes(eng::SceneManager& scenes, int count,
                         const std::function<LevelData(int)>& level);
